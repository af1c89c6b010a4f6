/*
 * Holds the steps shared by the ways out of a night. Victory and revival both go through
 * `SurviveNight`, which counts the drops, turns the market record to the next day, pays and saves.
 * Defeat goes through `ConcludeRun`, which picks between an ending and the defeat screen.
 */
#include "night_defence/night_end/NightEnd.h"

#include "business_day/report/DailyPaperUp.h"
#include "core/flow/GamePlay.h"
#include "core/save/LocalDataMgr.h"
#include "core/tables/Constants.h"
#include "core/tables/Lookups.h"
#include "engine/scene/Node.h"
#include "meta/achievements/AchieveManager.h"
#include "meta/achievements/GameEndingView.h"
#include "meta/tutorial/GuideNode.h"
#include "night_defence/buffs/BuffManager.h"
#include "night_defence/pre_battle/MonsterView.h"
#include "night_defence/screen/NightPanelUI.h"
#include "services/account/NetManager.h"

namespace {

constexpr int kLastEarlyDay = 2;

void AgeCommissions(Dictionary<std::shared_ptr<WeiTuo>>& commissions) {
    for (auto entry = commissions.begin(); entry != commissions.end();) {
        // A commission with 1 day left reaches 0 and goes, and one with 3 stays with 2. `erase`
        // returns the following entry, so the loop must not step forward again after it.
        entry = --entry->second->Time <= 0 ? commissions.erase(entry) : std::next(entry);
    }
}

}  // namespace

void AdvanceToMorning(MarKetInfo& market) {
    market.fTodayStartTime = market.WorldTiem;
    market.Is_Battle = false;
    ++market.CurrentDay;
    market.Is_Add_Harvest = false;
    market.DailyShopEvent = nullptr;
    market.bIsDayShopOver = false;
    AgeCommissions(market.WeiTuoList);
    // The day has already been raised here: the morning of day 2 still gets the early length, and
    // that of day 3 the ordinary one.
    const int length =
        Constant(market.CurrentDay <= kLastEarlyDay ? constant::kEarlyDaySeconds : constant::kDaySeconds);
    market.Battle_Time = market.WorldTiem + static_cast<float>(length);
}

void CloseFight() {
    BuffManager::Instance->dicBuffsIn.clear();
    BuffManager::Instance->nStartBuff = StartBuff::kDefence;
    // The pre-battle screen sets its instance when it wakes, so it may not exist yet. That is why
    // the start buff is also reset directly above.
    if (MonsterView::Instance) MonsterView::Instance->Init();
    NightPanelUI::Instance->HideMorale();
}

void MarkFirstNightSurvived() {
    if (Market().IsFirstGame) MarkDone(GuideNode::Battle);
}

void SurviveNight(Payout payout, std::string_view flagSet) {
    BattleDropManager& drops = BattleDropManager::Instance();
    // Tonight's level reward has to be read before the day moves on below.
    drops.CountMaterials();
    AdvanceToMorning(Market());
    NightPanelUI::Instance->OnClick_Sure();
    NetManager::Instance->SetAddSurvivalDaysLog();
    drops.Acquisition_Item(payout);
    Saves().UpdateDay(0);
    BookTheNight();
    // The clock and its autosave stand still until the report is closed.
    if (!flagSet.empty()) Saves().WithNextSave(flagSet, 1);
    // The one save at the end stores the new day, the payout and the optional flag together.
    Saves().Save_locality_Data();
}

void ConcludeRun() {
    const int ending = AchieveManager::Instance().Is_Appear_Ending();
    // Zero means that no ending was reached.
    if (ending == 0) {
        NightPanelUI::Instance->Open_Battle_Lose();
        return;
    }
    Node& window = *GamePlay::Instance->mGameEnding;
    window.Require<GameEndingView>().Init(ending);
    window.SetActive(true);
}
