#pragma once

#include "core/dialogs/NoticeWindow.h"
#include "core/dialogs/TabRow.h"

// The office: staff, postings, day-based expeditions, and two tabs that only point to the shop floor.
class BanGongDetail : public NoticeWindow {
public:
    void Bind(Binder& binder) override {
        NoticeWindow::Bind(binder);
        BtnYuanGong.Bind(binder, "BtnYuanGong", "Pages");
    }
    void Awake() override {
        NoticeWindow::Awake();
        BtnYuanGong.Wire(kPostingsTab);
    }
    void OnEnable() override { HoldPause(); }

private:
    static constexpr int kPostingsTab = 1;

    TabRow BtnYuanGong;
};
