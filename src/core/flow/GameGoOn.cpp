/*
 * Shows the drop count of a survived night, and on the button's click clears the drops, moves the
 * record to morning, opens the day screen and restarts the clock.
 */
#include "core/flow/GameGoOn.h"

#include "business_day/MainView.h"
#include "core/audio/MusicHelper.h"
#include "core/flow/WorldTimeManager.h"
#include "core/save/LocalDataMgr.h"
#include "engine/base/Format.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "night_defence/night_end/NightEnd.h"
#include "night_defence/screen/NightPanelUI.h"
#include "staff/office/ZhaoMuPanel.h"

void GameGoOn::Bind(Binder& binder) {
    BIND(BtnGoOn, Tex_ItemNum);
}

void GameGoOn::Awake() {
    BtnGoOn->OnClick(this, &GameGoOn::OnClickGoOn);
}

void GameGoOn::OnEnable() {
    HoldPause();
    CloseFight();
    Tex_ItemNum->SetText(Format("X{0}", NightPanelUI::Instance->ItemDrop_Num));
}

// The morning is the same as after any other night, less the drops and the newspaper.
void GameGoOn::OnClickGoOn() {
    PlayClick();
    SetActive(false);
    NightPanelUI::Instance->ItemDrop_Num = 0;
    BattleDropManager::Instance().Drop_Dic.clear();

    AdvanceToMorning(Market());
    MainView::Instance->Open_Main();
    // Zero leaves CurrentDay as it is, yet expeditions that are due still come home, rests end,
    // and UpdateCurrentDay sets the phase button back.
    Saves().UpdateDay(0);
    ZhaoMuPanel::TakeDownSpentPostings();
    WorldTimeManager::Instance->Start_Time_Date();
}
