#pragma once

#include "core/dialogs/TabRow.h"
#include "engine/scene/Component.h"

// The office's recruitment tab: one ZhaoMuPanel for each kind of posting.
class BanGongDetailShow : public Component {
public:
    void Bind(Binder& binder) override { TogZhaoMu.Bind(binder, "TogZhaoMu", "mPanelInfo"); }
    void Awake() override { TogZhaoMu.Wire(); }

private:
    TabRow TogZhaoMu;
};
