/*
 * Decides what to save for. NextWish gathers a wish for each thing worth buying, gives most of
 * them a reluctance of price times weight, and takes the lowest first. Squad's line-up decides who
 * is trained and how good a newcomer must be. Nothing is stored between calls: each works from the
 * market as it stands, so callers ask again after every purchase.
 */
#include "playtest/auto/Wish.h"

#include <algorithm>

#include "core/save/LocalDataMgr.h"
#include "core/save/Warehouse.h"
#include "core/tables/Constants.h"
#include "core/tables/DataManager.h"
#include "core/tables/Lookups.h"
#include "playtest/auto/Squad.h"
#include "staff/recruitment/ZhaoMuJieGuo.h"
#include "staff/roster/Training.h"

namespace {

// A coin spent on each of these hurts so many times as much as one spent on the shop.
constexpr float kDefencesWeight = 1.3f, kOfficeWeight = 1.5f, kTrainingWeight = 7, kHireWeight = 0.6f,
                kNoticeWeight = 1.6f;
// A newcomer must be this much better than the one who leaves.
constexpr float kWorthReplacing = 1.3f;

using Wishes = std::vector<Wish>;

void WishForBuilding(Wishes& wishes, Wish::Kind kind, int building, int level, float weight) {
    // No row for the next level means that the building is at its top. The price of going up
    // stands in the row of the present level.
    if (!FindBuildingRow(building, level + 1)) return;
    const BuildingUpgradesData& row = BuildingRow(building, level);
    wishes.push_back({kind, row.ConsumeCoin, row.ConsumeMaterial, weight * static_cast<float>(row.ConsumeCoin)});
}

void WishForTraining(Wishes& wishes, const std::shared_ptr<YuanGongInfo>& member, const Habits& habits) {
    const StaffCareerData& career = CareerOf(*member);
    if (member->Level < career.MaxLevel) {
        // Those who lag behind come first.
        const float progress = static_cast<float>(member->Level) / static_cast<float>(career.MaxLevel);
        // The factor runs from 4.2 at the bottom to 9.8 at the top: at level 5 of 10, a price of
        // 100 coins gives 700.
        const float reluctance = kTrainingWeight * (0.6f + 0.8f * progress) * static_cast<float>(career.ConsumeCoin);
        wishes.push_back({Wish::Kind::Training, career.ConsumeCoin, career.ConsumeMaterial, reluctance, member});
    } else if (ReadyToAwaken(*member)) {
        // Affordable knows only coins and materials, so the books have to be in the warehouse
        // before the wish is made at all.
        const BookCost books = BookCostOf(*Advancements(career).at(CareerChoice(*member, habits)));
        if (WarehouseCount(books.itemId) >= books.count)
            wishes.push_back({.kind = Wish::Kind::Training, .member = member});
    }
}

bool RosterIsFull() {
    return std::ssize(Market().CurrentHasYuanGongList) >= Data().GetPersonnelLimit();
}

// The strength that a newcomer has to beat: none while the grid has places to spare.
float StrengthToBeat(const StaffList& squad) {
    // A full squad is never empty here, as morale's places are always counted, so back() is valid
    // below. If its last member has strength 10, a newcomer needs more than 13.
    if (std::ssize(squad) < Squad::Places()) return 0;
    return kWorthReplacing * Squad::Strength(*squad.back());
}

void WishForHire(Wishes& wishes, const StaffList& squad, const Habits& habits) {
    const StaffList& candidates = ZhaoMuJieGuo::lstShow();
    if (candidates.empty()) return;
    const auto best =
        std::ranges::max(candidates, {}, [&](const auto& one) { return Squad::WorthTo(squad, *one, habits); });
    // The best candidate may still be of another kind, with a small makeshift worth or none.
    if (habits.onlyKind && Squad::RoleOf(*best) != habits.onlyKind) return;
    if (Squad::Strength(*best) <= StrengthToBeat(squad)) return;
    if (RosterIsFull()) {
        const auto leaver = WhoMakesRoom(habits);
        // On a full roster the newcomer must also beat the one who would go, and there is no wish
        // if that one cannot be spared.
        if (!leaver || Squad::Strength(*best) <= kWorthReplacing * Squad::WorthTo({}, *leaver, habits)) return;
    }
    const int price = Data().StaffRecruitEntity.At(best->ID).StaffPrice;
    wishes.push_back({Wish::Kind::Hire, price, 0, kHireWeight * static_cast<float>(price), best});
}

// A notice is for people of a higher tier than the squad's last, and is posted only with money left to hire one.
void WishForNotices(Wishes& wishes, const StaffList& squad) {
    if (Market().Zhaomu_Time > Market().WorldTiem) return;
    for (const RecruitType type : {RecruitType::GaoJi, RecruitType::Reward}) {
        const auto pool = Data().RecruitPool(type);
        if (pool.empty()) continue;
        // The first in the pool stands for the tier of all of it. back() needs a squad with
        // somebody in it, which NextWish checks before calling.
        const bool better = CareerRow(pool.front()->StaffCareer).CareerType > CareerOf(*squad.back()).CareerType;
        if (!better && std::ssize(squad) >= Squad::Places()) continue;
        // A notice at 200 whose dearest candidate costs 800 asks for 1000 coins in hand, and its
        // reluctance is 1.6 * 1000 / 2 = 800.
        const int price = Constant(constant::kNoticePrices.At(static_cast<int>(type) - 1)) +
                          std::ranges::max(pool, {}, &StaffRecruitData::StaffPrice)->StaffPrice;
        wishes.push_back({.kind = Wish::Kind::Notice,
                          .coins = price,
                          .reluctance = kNoticeWeight * static_cast<float>(price) / 2,
                          .notice = type});
    }
}

}  // namespace

bool Wish::Affordable() const {
    // A price of 0 is met whatever the purse holds.
    return (coins == 0 || Market().MarketCoin >= coins) && (materials == 0 || Market().MarketCaiLiao >= materials);
}

std::optional<Wish> NextWish(const Habits& habits) {
    const MarKetInfo& market = Market();
    const StaffList squad = Squad::LineUp(habits);
    Wishes wishes;
    WishForBuilding(wishes, Wish::Kind::Shop, BuildingId::kSupermarket, market.MarketLevel, 1);
    // Places beyond the personnel limit could never be filled, so the defences stop being a wish
    // there.
    if (Squad::Places() < Data().GetPersonnelLimit()) {
        WishForBuilding(wishes, Wish::Kind::Defences, BuildingId::kDefence, market.BattleLevel, kDefencesWeight);
    }
    WishForBuilding(wishes, Wish::Kind::Office, BuildingId::kDispatch, Buildings().PaiQianLevel, kOfficeWeight);
    for (const auto& member : squad) WishForTraining(wishes, member, habits);
    WishForHire(wishes, squad, habits);
    if (!squad.empty()) WishForNotices(wishes, squad);

    if (wishes.empty()) return std::nullopt;
    // Stable, so that equal wishes keep the order in which they were added above, the shop first.
    std::ranges::stable_sort(wishes, {}, &Wish::reluctance);
    // While it waits for materials, the coins that its first wish can spare need not lie idle.
    const int spare = market.MarketCoin - wishes.front().coins;
    // With 1000 coins and a first wish of 700 that lacks materials, 300 are spare: a hire at 250
    // goes ahead, one at 400 does not. If the first wish lacks coins, spare is negative and
    // nothing else is bought, so the saving goes on.
    const auto meanwhile =
        std::ranges::find_if(wishes, [&](const Wish& wish) { return wish.materials == 0 && wish.coins <= spare; });
    return wishes.front().Affordable() || meanwhile == wishes.end() ? wishes.front() : *meanwhile;
}

// Null means that nobody has to leave or that nobody can. Only the weakest is considered: if that
// one is not KongXian, the next weakest is not offered instead.
std::shared_ptr<YuanGongInfo> WhoMakesRoom(const Habits& habits) {
    if (!RosterIsFull()) return nullptr;
    const auto weakest = std::ranges::min(Market().CurrentHasYuanGongList, {},
                                          [&](const auto& member) { return Squad::WorthTo({}, *member, habits); });
    return weakest->mYongGongStat == YuanGongStat::KongXian ? weakest : nullptr;
}

// The index serves both the list of advancements and the choices in the staff window. Where the
// wanted type is not on offer, it falls back to the first.
size_t CareerChoice(const YuanGongInfo& member, const Habits& habits) {
    const auto careers = Advancements(CareerOf(member));
    const auto wanted =
        std::ranges::find(careers, habits.onlyKind.value_or(EM_AtkType::gong), &StaffCareerData::AttType);
    return wanted == careers.end() ? 0 : wanted - careers.begin();
}
