/*
 * Wires the in-game root: Bind publishes the instance and finds the widgets, then Awake connects
 * the phase button and the day signals and shows the day screen.
 */
#include "core/flow/GameUI.h"

#include "business_day/MainView.h"
#include "business_day/merchant/EventWindow.h"
#include "core/dialogs/CommonUI.h"
#include "core/dialogs/OKPanel.h"
#include "core/dialogs/OpenOnClick.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Button.h"
#include "night_defence/screen/NightPanelUI.h"
#include "staff/day_expeditions/TanSuoBack.h"

void GameUI::Bind(Binder& binder) {
    instance = this;
    BIND(BtnYingYeStat, mGameGoOn, mGameOver, mTansuoBack);
    BIND(mCommonUI, okPanel);
    BIND(mDayPanelUI, mNightPanelUI, mEventWindow, mSettingUI, Battle_Loding, btnSetting);
}

void GameUI::Awake() {
    BtnYingYeStat->OnClick(this, &GameUI::MarKetValueChange);
    // Comes before the day screen is shown, so that a day change fired while it opens already has
    // its listeners.
    FollowDayChanges();
    mDayPanelUI->SetActive(true);
    OpenOnClick(*btnSetting, mSettingUI);
}

void GameUI::ShowConmmonUIInfo(std::string_view Title, std::string_view Content, bool IsReward) {
    mCommonUI->SetActive(true);
    mCommonUI->ShowCommonInfo(Title, Content, IsReward);
}
