#pragma once

#include "core/dialogs/NoticeWindow.h"
#include "core/dialogs/TabRow.h"

// The fortifications window. Of its three tabs only the first, the buildings, has anything to upgrade.
class ShengJiShow : public NoticeWindow {
public:
    void Bind(Binder& binder) override {
        NoticeWindow::Bind(binder);
        BtnJianZhuShengji.Bind(binder, "BtnJianZhuShengji", "Pages");
    }
    void Awake() override {
        NoticeWindow::Awake();
        BtnJianZhuShengji.Wire();
    }
    void OnEnable() override { HoldPause(); }

private:
    TabRow BtnJianZhuShengji;
};
