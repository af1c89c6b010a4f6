/*
 * Shows the offer for fighting before nightfall and carries it out once a video has been watched.
 * The offer itself is kept by `MonsterManager`, whose `Is_Create` flag decides whether to draw one
 * or leave the rows already on the screen.
 */
#include "night_defence/pre_battle/MonsterView.h"

#include "business_day/MainView.h"
#include "core/ads/RewardedVideoFlow.h"
#include "core/audio/MusicHelper.h"
#include "core/save/LocalDataMgr.h"
#include "core/util/Time.h"
#include "engine/base/Format.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "night_defence/waves/MonsterManager.h"

void MonsterView::BindEarlyFight(Binder& binder) {
    BIND(Obj_BringForward, BringForward_Content, Tex_CountDown, Coid_Num, Btn_Go);
}

void MonsterView::ShowEarlyFight() {
    // An offer stands until it is taken, so reopening the screen cannot reroll it.
    MonsterManager& monsters = MonsterManager::Instance();
    if (!monsters.Is_Create) {
        monsters.Have_Produce(*BringForward_Content);
        // The price is set by `Have_Produce`, so the text comes after it. For a standing offer
        // both the rows and this text remain from the earlier opening.
        Coid_Num->SetText(Format("X{0}", monsters.Price_Produce_Num));
    }
    // The screen holds the clock, so the countdown stands still.
    const float secondsLeft = Market().Battle_Time - Market().WorldTiem;
    Tex_CountDown->SetText(Format("<color=#FF0000>{0}</color>", FormatCountdown(secondsLeft)));
}

void MonsterView::OnClicl_Btn_Go() {
    // The click sound is turned off here because `BringNightForward` plays its own.
    RewardedVideoFlow::Run({.grant = [this] { BringNightForward(); }, .clickLog = "提前迎战", .clickSound = false});
    Saves().Save_locality_Data();
}

void MonsterView::BringNightForward() {
    // The offer is paid before the day ends, and this frees `Is_Create` for a fresh draw next
    // time.
    MonsterManager::Instance().Add_Produce();
    SetActive(false);
    PlayClick();
    MainView::Instance->Close_Battle_IE();
    // Hiding and showing the screen runs `OnEnable` again, which chooses the page anew from the
    // market's state.
    SetActive(true);
    Saves().Save_locality_Data();
}
