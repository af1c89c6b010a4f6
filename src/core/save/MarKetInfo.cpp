/*
 * Sets up a fresh main record: the balances come from the constant table, and the two milestone
 * tables are worked out at compile time from one list of widening steps.
 */
#include "core/save/MarKetInfo.h"

#include "core/tables/Constants.h"
#include "core/tables/Lookups.h"

namespace {

// The steps widen as the totals grow.
constexpr Milestones MilestonesFrom(int first) {
    constexpr std::array<std::pair<int, int>, 4> kStepUpTo{{{1, 10}, {2, 30}, {5, 100}, {50, 1000}}};
    Milestones milestones{};
    size_t count = 0;
    int multiple = 0;
    // The multiples run 1 to 10, 12 to 30, 35 to 100 and 150 to 1000, which makes 10 + 10 + 14 +
    // 18 = 52 entries and fills the array exactly.
    for (const auto& [step, last] : kStepUpTo) {
        while (multiple < last) milestones[count++] = (multiple += step) * first;
    }
    return milestones;
}

constexpr Milestones kCoinMilestones = MilestonesFrom(10000);
constexpr Milestones kMaterialMilestones = MilestonesFrom(100);
static_assert(kCoinMilestones.back() == 10'000'000);

}  // namespace

MarKetInfo::MarKetInfo()
    : MarketCoin(Constant(constant::kStartingCoins)),
      MarketCaiLiao(Constant(constant::kStartingMaterials)),
      Coid_Number(kCoinMilestones),
      CaiLiao_Number(kMaterialMilestones) {}
