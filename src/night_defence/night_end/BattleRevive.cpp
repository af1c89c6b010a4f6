#include "night_defence/night_end/BattleRevive.h"

#include "core/ads/RewardedVideoFlow.h"
#include "core/save/LocalDataMgr.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Button.h"
#include "night_defence/night_end/NightEnd.h"

void BattleRevive::Bind(Binder& binder) {
    BIND(Btn_Revive, Btn_Surrender);
}

void BattleRevive::Awake() {
    Btn_Revive->OnClick(this, &BattleRevive::OnClick_Revive);
    Btn_Surrender->OnClick(this, &BattleRevive::OnClick_Surrender);
}

void BattleRevive::OnClick_Revive() {
    // A reward that arrives after a surrender comes too late.
    const auto grant = [window = ShownHandle<BattleRevive>(this)] {
        if (window) window->Revive();
    };
    RewardedVideoFlow::Run({.grant = grant, .rewardLog = "广告播放完毕", .logsMainThread = false});
}

// The spent revive and the night it saved are stored together: the one without the other would end the run at the next
// fall, or give it a second revive.
void BattleRevive::Revive() {
    SetActive(false);
    CloseFight();
    MarkFirstNightSurvived();
    SurviveNight(Payout::Plain, kReviveUsedKey);
}

void BattleRevive::OnClick_Surrender() {
    Market().fTodayStartTime = Market().WorldTiem;
    SetActive(false);
    ConcludeRun();
}
