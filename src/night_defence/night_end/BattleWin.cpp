/*
 * Shows what a won night brought and turns the player's choice of button into a payout. Opening
 * the screen ends the fight and counts the drops, but credits nothing. The goods are paid only
 * when a button leads to `SurviveNight`, at once for the plain one and after the video's reward
 * for the other.
 */
#include "night_defence/night_end/BattleWin.h"

#include "core/ads/RewardedVideoFlow.h"
#include "core/audio/MusicHelper.h"
#include "core/save/LocalDataMgr.h"
#include "core/tables/Lookups.h"
#include "engine/base/Format.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "night_defence/night_end/NightEnd.h"
#include "night_defence/waves/MonsterManager.h"

namespace {

namespace text {
constexpr int kMultiplyByVideo = 10295;
}  // namespace text

}  // namespace

void BattleWin::Bind(Binder& binder) {
    BIND(Btn_OK, Btn_Ads_OK, Txt_Drop, Txt_Kill, Content);
}

void BattleWin::Awake() {
    Btn_OK->OnClick(this, &BattleWin::OnClcik_OK);
    Btn_Ads_OK->OnClick(this, &BattleWin::OnClcik_Ads_OK);
    Btn_Ads_OK->SetCaption(TextOf(text::kMultiplyByVideo));
}

void BattleWin::OnEnable() {
    HoldPause();
    CloseFight();
    MarkFirstNightSurvived();

    BattleDropManager& drops = BattleDropManager::Instance();
    // This also works out `DropNum`, so it must come before the text that prints it.
    drops.Genrerate(*Content);
    Txt_Drop->SetText(Format("掉落材料：{0}", drops.DropNum));
    // A night that began without the pre-battle screen has no forecast yet.
    MonsterManager::Instance().UpData_MonsertNum();
    Txt_Kill->SetText(Format("击败怪物：{0}", MonsterManager::Instance().MaxWave));
}

void BattleWin::OnClcik_OK() {
    PlayClick();
    SurviveNight(Payout::Plain);
}

void BattleWin::OnClcik_Ads_OK() {
    // A reward that arrives after the plain button was pressed must not end a second night.
    const auto grant = [screen = ShownHandle<BattleWin>(this)] {
        if (screen) SurviveNight(Payout::Multiplied);
    };
    // The payout happens inside the grant. The save below follows as soon as `Run` returns and
    // does not wait for a reward.
    RewardedVideoFlow::Run({.grant = grant, .clickLog = "广告", .rewardLog = "广告播放完毕", .logsMainThread = false});
    Saves().Save_locality_Data();
}
