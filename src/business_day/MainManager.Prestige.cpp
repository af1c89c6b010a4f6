#include "business_day/MainManager.h"

#include <algorithm>
#include <optional>

#include "core/save/LocalDataMgr.h"
#include "core/tables/Lookups.h"
#include "engine/base/Log.h"

namespace {

// Each "first" starts a run of constants: one for each career, monster class, grade or milestone.
namespace constant {
constexpr int kFirstCareerPrestige = 19;
constexpr int kFirstKillPrestige = 23;
constexpr int kFirstGoodsPrestige = 30;
constexpr int kFirstBookPrestige = 33;
constexpr int kFirstMaterialPrestige = 36;
constexpr int kFirstCoinMilestone = 39;
constexpr int kFirstMaterialMilestone = 91;
}  // namespace constant

constexpr int kMonsterClasses = 3;
// Any other career is worth the constant after theirs.
constexpr std::array kRatedCareerTypes{10110, 10120, 10130};

int CareerConstant(int careerType) {
    const auto place = std::ranges::find(kRatedCareerTypes, careerType) - kRatedCareerTypes.begin();
    return constant::kFirstCareerPrestige + static_cast<int>(place);
}

std::optional<int> GoodsConstant(const WuPingInfo& stack) {
    const int step = stack.Grade == 1 ? 0 : stack.Grade == 2 ? 1 : 2;
    switch (stack.WuPingType) {
        case GoodsType::kShelfGoods: return constant::kFirstGoodsPrestige + step;
        case GoodsType::kBook: return constant::kFirstBookPrestige + step;
        case GoodsType::kCraftMaterial: return constant::kFirstMaterialPrestige + step;
        default: return std::nullopt;
    }
}

}  // namespace

void MainManager::Prestige_Add(int ID) {
    Set_Temp_Day(ConstantFloat(ID));
}

void MainManager::Set_Temp_Day(float Number) {
    Temp_Day_Number += Number;
    Log::Info("今日声望：{}", Temp_Day_Number);
}

void MainManager::Monster_Prestige(int type) {
    if (type >= 1 && type <= kMonsterClasses) Monstrer_Death += ConstantFloat(constant::kFirstKillPrestige + type - 1);
}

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

void MainManager::Coid_CaiLiao_Persting_Add() {
    const auto reward = [this](int gained, const Milestones& milestones, auto& rewarded, int firstConstant) {
        for (size_t i = 0; i < kMilestoneCount; ++i) {
            if (gained < milestones[i] || rewarded[i]) continue;
            Prestige_Add(firstConstant + static_cast<int>(i));
            rewarded[i] = true;
        }
    };
    MarKetInfo& market = Market();
    reward(market.Coin_Add_Number, market.Coid_Number, market.Coin_Add, constant::kFirstCoinMilestone);
    reward(market.CaiLiao_Add_Number, market.CaiLiao_Number, market.CaiLiao_Add, constant::kFirstMaterialMilestone);
}

void MainManager::Delteal_Data() {
    Log::Info("清除");
    Temp_Day_Number = 0;
    Monstrer_Death = 0;
}
