/*
 * Builds guild tasks and daily purchases from event rows, puts them on offer in the market record
 * and works out what handing goods in brings. Both offers are built by GetWeiTuo, and neither is
 * made while one of its kind is still standing.
 */
#include "business_day/events/Commissions.h"

#include "business_day/events/DayEvents.h"
#include "core/save/LocalDataMgr.h"
#include "core/save/Warehouse.h"
#include "core/tables/DataManager.h"
#include "core/util/Util.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"

namespace {

constexpr int kDaysPerWeek = 7;

std::shared_ptr<WuPingInfo> DrawAward(int dropId) {
    const auto drops = Data().GetDrops(dropId);
    Util::Check(drops.size() == 1, Format("奖励掉落{0}应当只有一件物品", dropId));
    // Past the check, an empty draw means no award, and a longer one yields its first item.
    return drops.empty() ? nullptr : MakeStack(drops.front()->ItemID, drops.front()->DropNum);
}

}  // namespace

std::shared_ptr<WeiTuo> GetWeiTuo(const EventBiaoData& eventData) {
    auto commission = std::make_shared<WeiTuo>();
    commission->ID = eventData.Id;
    commission->Time = eventData.Time;
    commission->TargetName = Data().GetLanguageName(eventData.TargetName);

    // The ratio text must hold at least two numbers and the reward text three, because at() throws
    // on a shorter list.
    const std::vector<int> bonus = Util::ParseStringToIntList(eventData.ProvideRatio);
    commission->fProvideRatio = static_cast<float>(DataManager::GetRandom(bonus.at(0), bonus.at(1)));
    // The ratio is a bonus on top of the full price, so a drawn 20 is shown as 120.
    commission->strDesc = Format(Data().GetLanguageName(eventData.TargetInfo), commission->fProvideRatio + 100);

    for (const auto* drop : Data().GetDrops(eventData.ProvideItem)) {
        // The key is taken before the stack is added, so it equals the stack's index: the first
        // item goes under the key of 0.
        commission->dicBIsGotItem[KeyOf(static_cast<int>(commission->lstWupinNeed.size()))] = false;
        commission->lstWupinNeed.push_back(MakeStack(drop->ItemID, drop->DropNum));
    }

    const std::vector<int> awards = Util::ParseStringToIntList(eventData.Reward);
    commission->AwardItem1 = DrawAward(awards.at(0));
    commission->AwardItem2 = DrawAward(awards.at(1));
    commission->AwardItem3 = DrawAward(awards.at(2));
    return commission;
}

void OfferGuildTask() {
    if (!Market().WeiTuoList.empty()) return;
    const EventBiaoData* task = RandomEvent(DayEventType::GuildTask);
    // Day 9 gives 9 % 7 = 2, so only a task with a DayDelay of 2 is accepted. The draw comes
    // before this test, so drawing a task for another day means no offer from this call.
    if (!task || task->DayDelay != Market().CurrentDay % kDaysPerWeek) return;
    Log::Info("获取商会任务");
    Market().WeiTuoList[KeyOf(task->Id)] = GetWeiTuo(*task);
}

void OfferDailyPurchase() {
    if (Market().DailyShopEvent || Market().bIsDayShopOver) return;
    if (const auto* purchase = RandomEvent(DayEventType::DailyPurchase)) Market().DailyShopEvent = GetWeiTuo(*purchase);
}

int HandInPay(float bonusPercent, int count, int price) {
    // A bonus of 50 on 3 items at a price of 20 pays 1.5 * 3 * 20 = 90.
    return SaturatedInt((bonusPercent + 100) / 100 * static_cast<float>(count) * static_cast<float>(price));
}

std::shared_ptr<WuPingInfo> AwardOf(const WeiTuo& commission, int handIn) {
    switch (handIn) {
        // Values 2 to 4 pick the first to third award, which may itself be null if its draw was
        // empty; any other value brings none.
        case 2: return commission.AwardItem1;
        case 3: return commission.AwardItem2;
        case 4: return commission.AwardItem3;
        default: return nullptr;
    }
}
