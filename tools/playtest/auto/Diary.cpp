/*
 * Fills a page in two steps: OpenNight takes the state at nightfall, and CloseNight adds how the
 * night went and returns the page. Earnings and skills are differences between running totals,
 * whose last values stay in the Ever_ members. The two calls must therefore alternate, one pair to
 * a night.
 */
#include "playtest/auto/Diary.h"

#include <algorithm>

#include "core/save/LocalDataMgr.h"
#include "engine/scene/Clock.h"
#include "playtest/auto/Squad.h"
#include "playtest/auto/Wish.h"

namespace {

int GoodsInStock() {
    int goods = 0;
    for (const auto& [shelf, stack] : Market().HuoJiaWupinDic) goods += stack->WuPingNumber;
    for (const auto& [item, stack] : Market().WuPingDic) {
        // The warehouse also holds other types, such as craft materials, which are left out.
        if (stack->WuPingType == GoodsType::kShelfGoods) goods += stack->WuPingNumber;
    }
    return goods;
}

int StrengthOf(const StaffList& squad) {
    float strength = 0;
    for (const auto& member : squad) strength += Squad::Strength(*member);
    return static_cast<int>(strength);
}

}  // namespace

void Diary::OpenNight(int run, const Habits& habits) {
    const MarKetInfo& market = Market();
    // A new run counts from the totals as they stand, so its first page shows nothing earned.
    if (run != page_.run) {
        coinsEver_ = market.Coin_Add_Number;
        materialsEver_ = market.CaiLiao_Add_Number;
    }
    const Wish wish = NextWish(habits).value_or(Wish{});
    // std::exchange returns the old total while storing the new one: 500 before and 620 now gives
    // 120 earned.
    page_ = {.run = run,
             .day = market.CurrentDay,
             .coinsEarned = market.Coin_Add_Number - std::exchange(coinsEver_, market.Coin_Add_Number),
             .materialsEarned = market.CaiLiao_Add_Number - std::exchange(materialsEver_, market.CaiLiao_Add_Number),
             .coins = market.MarketCoin,
             .materials = market.MarketCaiLiao,
             .wishCoins = wish.coins,
             .wishMaterials = wish.materials,
             .shopLevel = market.MarketLevel,
             .defenceLevel = market.BattleLevel,
             .officeLevel = Buildings().PaiQianLevel,
             .staff = static_cast<int>(market.CurrentHasYuanGongList.size()),
             .strength = StrengthOf(Squad::LineUp(habits)),
             .goods = GoodsInStock()};
    nightfallStep_ = Clock::GameSteps();
    nightIsOpen_ = true;
}

DiaryPage Diary::CloseNight(bool won, int skillsUsedEver) {
    nightIsOpen_ = false;
    page_.won = won;
    page_.nightSeconds = static_cast<float>(Clock::GameSteps() - nightfallStep_) * Clock::kStep;
    page_.shopLeft = std::max(0.f, Market().CurrentMarketHp / Market().MaxHp);
    page_.skillsUsed = skillsUsedEver - std::exchange(skillsUsedEver_, skillsUsedEver);
    return page_;
}
