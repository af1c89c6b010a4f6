#include "core/flow/GameUI.h"

#include "business_day/MainView.h"
#include "business_day/merchant/EventWindow.h"
#include "core/dialogs/CommonUI.h"
#include "core/dialogs/OKPanel.h"
#include "core/dialogs/OpenOnClick.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Button.h"
#include "night_defence/screen/NightPanelUI.h"

void GameUI::Bind(Binder& binder) {
    instance = this;
    BIND(mCommonUI, okPanel);
    binder.Optional(mDayPanelUI, "mDayPanelUI");
    binder.Optional(mNightPanelUI, "mNightPanelUI");
    binder.Optional(mEventWindow, "mEventWindow");
    binder.Optional(mSettingUI, "mSettingUI");
    binder.Optional(Battle_Loding, "Battle_Loding");
    binder.Optional(btnSetting, "btnSetting");
}

void GameUI::Awake() {
    if (mDayPanelUI) mDayPanelUI->SetActive(true);
    if (btnSetting) OpenOnClick(*btnSetting, mSettingUI);
}

void GameUI::ShowConmmonUIInfo(std::string_view Title, std::string_view Content, bool IsReward) {
    mCommonUI->SetActive(true);
    mCommonUI->ShowCommonInfo(Title, Content, IsReward);
}
