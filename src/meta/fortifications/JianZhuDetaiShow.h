#pragma once

#include "core/dialogs/TabRow.h"
#include "engine/scene/Component.h"

// The buildings tab: the arrow tower, the cannon tower and the wall.
class JianZhuDetaiShow : public Component {
public:
    void Bind(Binder& binder) override { TogJianZhu.Bind(binder, "TogJianZhu", "mPanelInfo"); }
    void Awake() override { TogJianZhu.Wire(); }

private:
    TabRow TogJianZhu;
};
