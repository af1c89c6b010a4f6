/*
 * Keeps the plans of the day-based expeditions and turns a plan into an expedition under way.
 * JoinPlan and LeavePlan edit a page's team, PowersOf and MapsOffered work out what that team can
 * reach, and SendDayExpedition records the trip with its loot already rolled. They share the state
 * behind Market(): the roster, the plans and the trips. Members are matched by name across these
 * lists, and the status that counts is the one on the roster's record.
 */
#include "staff/day_expeditions/DayExpeditions.h"

#include <algorithm>

#include "core/save/LocalDataMgr.h"
#include "core/tables/DataManager.h"
#include "core/tables/Ids.h"
#include "core/util/Util.h"
#include "engine/base/Log.h"
#include "staff/day_expeditions/DayLoot.h"

namespace {

constexpr size_t kMostMapsOffered = 4;
constexpr int kCollectionPerDraw = 5;

// Compares names, not pointers, because a loaded record holds copies of its members.
bool Includes(const PaiQianInfo& record, const YuanGongInfo& member) {
    return std::ranges::count(record.PaiQianYuanGongList, member.Name, &YuanGongInfo::Name) > 0;
}

void DescribeLoot(PaiQianInfo& expedition) {
    const LootVariety variety = VarietyOf(expedition.GetWuPingList);
    expedition.WuPingZhongShu = static_cast<float>(variety.items);
    expedition.WuPingZhongLei = static_cast<float>(variety.kinds);
}

}  // namespace

PaiQianInfo& PlanOf(int page) {
    // Page 0 is stored under the key of 1, and the record has to exist already.
    return *Market().paiQianInfoList.at(KeyOf(page + 1));
}

std::shared_ptr<YuanGongInfo> OnRoster(const YuanGongInfo& member) {
    const StaffList& roster = Market().CurrentHasYuanGongList;
    const auto found = std::ranges::find(roster, member.Name, &YuanGongInfo::Name);
    return found == roster.end() ? nullptr : *found;
}

StaffList OnRoster(const StaffList& team) {
    StaffList employed;
    for (const auto& entry : team) {
        if (auto member = OnRoster(*entry)) employed.push_back(std::move(member));
    }
    return employed;
}

// Sums the records it is given, so callers pass a team through OnRoster first. Collecting is
// divided after the sum: three members with 4 each make 12 and so 2 draws, where dividing one by
// one would give none.
TeamPowers PowersOf(const StaffList& team) {
    const auto total = [&](EM_StaffAttrType figure) {
        int sum = 0;
        for (const auto& member : team) sum += DataManager::GetStaffAttr(figure, *member);
        return sum;
    };
    return {.TanSuoNengLi = total(EM_StaffAttrType::attack),
            .ShouJiNengLi = total(EM_StaffAttrType::collect) / kCollectionPerDraw,
            .FangYuNengLi = total(EM_StaffAttrType::hp)};
}

std::vector<const DispatchData*> MapsOffered(float exploring) {
    if (exploring <= 0) return {};
    std::vector<const DispatchData*> maps;
    // The rows must run from easy to hard, since the search ends at the first map whose upper
    // bound, the second number of Covert, reaches the power. With bounds 10, 20, 30, 40 and 60 and
    // a power of 50, the first map drops out and the other four are returned.
    for (const DispatchData& map : Data().mDispatch.Sheet1) {
        if (map.Id < MapId::kFirstDayMap) continue;
        if (maps.size() == kMostMapsOffered) maps.erase(maps.begin());
        maps.push_back(&map);
        if (static_cast<float>(Util::ParseStringToIntList(map.Covert).at(1)) >= exploring) return maps;
    }
    return {};
}

void JoinPlan(PaiQianInfo& plan, const std::shared_ptr<YuanGongInfo>& member) {
    if (member->mYongGongStat != YuanGongStat::KongXian) return Log::Info("员工不是空闲,无法选择");
    // A plan keeps its members after their trip. Picking one of them again only queues them again.
    if (!Includes(plan, *member)) {
        // Checked before the member is taken out of the other plans, so a refusal leaves the old
        // place untouched.
        if (plan.PaiQianYuanGongList.size() >= kDayTeamSize) return Log::Info("派遣队列已满");
        for (const auto& [key, other] : Market().paiQianInfoList) {
            std::erase_if(other->PaiQianYuanGongList, [&](const auto& entry) { return entry->Name == member->Name; });
        }
        plan.PaiQianYuanGongList.push_back(member);
    }
    member->mYongGongStat = YuanGongStat::PaiQianDuiLie;
}

void LeavePlan(PaiQianInfo& plan, size_t index) {
    StaffList& team = plan.PaiQianYuanGongList;
    if (index >= team.size()) return;
    // Someone who has left the roster has no status to update and is just removed. A resting
    // member leaves the plan but goes on resting.
    if (const auto member = OnRoster(*team[index])) {
        if (member->mYongGongStat == YuanGongStat::PaiQianZhong) return Log::Info("员工派遣中,无法移出队列");
        if (member->mYongGongStat != YuanGongStat::XiuXi) member->mYongGongStat = YuanGongStat::KongXian;
    }
    team.erase(team.begin() + static_cast<std::ptrdiff_t>(index));
}

void SendDayExpedition(int page, const DispatchData& map, float cheer) {
    Log::Info("开始派遣");
    // The plan is not emptied. The trip gets a list of its own, without those who have left.
    const StaffList team = OnRoster(PlanOf(page).PaiQianYuanGongList);
    for (const auto& member : team) member->mYongGongStat = YuanGongStat::PaiQianZhong;

    // A trip of 3 days that starts on day 5 is over on day 8.
    const int today = Market().CurrentDay;
    auto expedition = std::make_shared<PaiQianInfo>(PaiQianInfo{
        .PaiQianType = page,
        .StartDay = today,
        .OverDay = today + map.DispatchDistance,
        .DiTuID = map.Id,
        .LuCheng = map.DispatchDistance,
        .MiaoShu = map.DispatchDescribe,
        .JiLiShiQi = cheer,
        .PaiQianYuanGongList = team,
        .GetWuPingList = GetPaiQianWupingInfo(map, PowersOf(team).ShouJiNengLi),
    });
    DescribeLoot(*expedition);
    Market().PaiQianIngInfoList.push_back(std::move(expedition));
}

YuanGongStat DayExpeditionState(const YuanGongInfo& member) {
    using enum YuanGongStat;
    const MarKetInfo& market = Market();
    if (std::ranges::any_of(market.PaiQianIngInfoList, [&](const auto& trip) { return Includes(*trip, member); })) {
        return PaiQianZhong;
    }
    // A rest lasts one day; any other date was carried over from an earlier run.
    if (member.mYongGongStat == XiuXi && member.XiuXiOverDay == market.CurrentDay + 1) return XiuXi;
    // Being listed is not enough, as a plan keeps its members after a trip; the status must say
    // queued too.
    const bool planned =
        std::ranges::any_of(market.paiQianInfoList, [&](const auto& plan) { return Includes(*plan.second, member); });
    return planned && member.mYongGongStat == PaiQianDuiLie ? PaiQianDuiLie : KongXian;
}
