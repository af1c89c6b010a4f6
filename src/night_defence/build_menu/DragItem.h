/*
 * Declares the name and durability display that build menu cards and grid markers share.
 */
#pragma once

#include "engine/scene/Component.h"

class Text;
struct BuildingUpgradesData;

// A building's name and durability.
class DragItem : public Component {
public:
    void Bind(Binder& binder) override;

    void SetNameHpInfo(const BuildingUpgradesData& row);

private:
    Handle<Text> TxtName, TxtHp;
};
