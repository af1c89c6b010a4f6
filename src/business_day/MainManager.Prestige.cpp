/*
 * Keeps the day's prestige tally. Gains from goods, careers and milestones pick a constant and
 * pass through Prestige_Add into Temp_Day_Number, while kills gather apart in Monstrer_Death.
 * Delteal_Data empties both for the next stretch.
 */
#include "business_day/MainManager.h"

#include <algorithm>
#include <optional>

#include "core/save/LocalDataMgr.h"
#include "core/tables/Constants.h"
#include "core/tables/Lookups.h"
#include "engine/base/Log.h"

namespace {

// The highest class Monster_Prestige accepts; kKillPrestige needs a value for each class up to it.
constexpr int kMonsterClasses = 3;
// Any other career is worth the constant after theirs.
constexpr std::array kRatedCareerTypes{10110, 10120, 10130};

// The position in the list is the index of the constant: 10120 gives 1. An unlisted type makes
// find return the end, which gives 3, so kCareerPrestige needs four values in this order.
ConstantRun<float> CareerConstant(int careerType) {
    const auto place = std::ranges::find(kRatedCareerTypes, careerType) - kRatedCareerTypes.begin();
    return constant::kCareerPrestige.At(static_cast<int>(place));
}

// Grade 1 takes step 0, grade 2 step 1, and every other grade step 2. Goods of a type not listed
// here earn nothing.
std::optional<ConstantRun<float>> GoodsConstant(const WuPingInfo& stack) {
    const int step = stack.Grade == 1 ? 0 : stack.Grade == 2 ? 1 : 2;
    switch (stack.WuPingType) {
        case GoodsType::kShelfGoods: return constant::kGoodsPrestige.At(step);
        case GoodsType::kBook: return constant::kBookPrestige.At(step);
        case GoodsType::kCraftMaterial: return constant::kGiftPrestige.At(step);
        default: return std::nullopt;
    }
}

}  // namespace

void MainManager::Prestige_Add(const ConstantRun<float>& constant) {
    Set_Temp_Day(Constant(constant));
}

// Adds to the tally, despite its name; a negative number would lower it.
void MainManager::Set_Temp_Day(float Number) {
    Temp_Day_Number += Number;
    Log::Info("今日声望：{}", Temp_Day_Number);
}

void MainManager::Monster_Prestige(int type) {
    // Class 3 reads constant 2. Other classes are ignored, which keeps the index in range.
    if (type >= 1 && type <= kMonsterClasses) Monstrer_Death += Constant(constant::kKillPrestige.At(type - 1));
}

// The type and grade are read from the warehouse stack, so the item must be in WuPingDic before
// this call; otherwise nothing is added. One call adds one constant, however large the stack.
void MainManager::Dorp_Persting_Add(int ID) {
    const auto stack = Market().WuPingDic.find(KeyOf(ID));
    if (stack == Market().WuPingDic.end()) return;
    if (const auto prestige = GoodsConstant(*stack->second)) Prestige_Add(*prestige);
}

void MainManager::Occupation_Persting_Add() {
    for (const auto& member : Market().CurrentHasYuanGongList) {
        Prestige_Add(CareerConstant(CareerOf(*member).CareerType));
    }
}

// Pays each milestone once, as the flags in MarKetInfo remember what was paid. With milestones
// beginning 100, 400 and 900, a gain of 500 pays the first two in one call, and a repeat call pays
// nothing.
void MainManager::Coid_CaiLiao_Persting_Add() {
    const auto reward = [this](int gained, const Milestones& milestones, auto& rewarded,
                               const ConstantRun<float>& prestige) {
        for (size_t i = 0; i < kMilestoneCount; ++i) {
            if (gained < milestones[i] || rewarded[i]) continue;
            Prestige_Add(prestige.At(static_cast<int>(i)));
            rewarded[i] = true;
        }
    };
    MarKetInfo& market = Market();
    reward(market.Coin_Add_Number, market.Coid_Number, market.Coin_Add, constant::kCoinMilestonePrestige);
    reward(market.CaiLiao_Add_Number, market.CaiLiao_Number, market.CaiLiao_Add, constant::kMaterialMilestonePrestige);
}

// Leaves the Booked_ values alone, so the report can still show them, and leaves the milestone
// flags set.
void MainManager::Delteal_Data() {
    Log::Info("清除");
    Temp_Day_Number = 0;
    Monstrer_Death = 0;
}
