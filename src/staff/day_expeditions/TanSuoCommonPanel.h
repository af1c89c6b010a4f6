/*
 * Declares the panel that PaiQianShow fills for whichever trip's tab is selected.
 */
#pragma once

#include "engine/scene/Component.h"

class MapSheet;
class TeamSheet;
class Text;
struct PaiQianInfo;

// The details of an expedition under way.
class TanSuoCommonPanel : public Component {
public:
    void Bind(Binder& binder) override;

    // Reads the record during the call and stores no reference to it.
    void UpdatePanelInfo(const PaiQianInfo& info);

private:
    Handle<TeamSheet> TeamFigures;
    Handle<MapSheet> MapFigures;
    Handle<Text> TxtShengYuTianShu;
};
