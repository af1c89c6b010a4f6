#pragma once

#include "engine/scene/Component.h"

class Text;

// The coins and materials, for a window that covers the day screen's own counters.
class BalanceCounters : public Component {
public:
    void Bind(Binder& binder) override;
    void Awake() override;
    void OnEnable() override { Refresh(); }

private:
    void Refresh();

    Handle<Text> Txt_Coins, Txt_Materials;
};
