#pragma once

#include <stdexcept>

#include "core/tables/Range.h"

// A constant of ConstantOne, as a rule reads it: as `Number`, within `range`. A run is several in a row, one for each
// career, monster class, grade or milestone, read by place. Indexing the tables checks every run in kEveryConstant,
// so a rule never meets a constant that it cannot read.
template <class Number>
struct ConstantRun {
    int first = 0;
    int count = 1;
    Range range;

    // The constant at `place`, counted from 0.
    constexpr ConstantRun At(int place) const {
        if (place < 0 || place >= count) throw std::out_of_range("a constant past the end of its run");
        return {first + place, 1, range};
    }
};

namespace constant {

// The staff
inline constexpr ConstantRun<int> kSmallestRoster{6, 1, kNotNegative};  // kept when dismissing; 0 lets the last go
// The prices of a normal, an advanced and a special recruitment notice.
inline constexpr ConstantRun<int> kNoticePrices{7, 3, kNotNegative};
inline constexpr ConstantRun<float> kNoticeCooldownSeconds{152, 1, kNotNegative};

// A new game
inline constexpr ConstantRun<int> kStartingCoins{12, 1, kNotNegative};
inline constexpr ConstantRun<int> kStartingMaterials{13, 1, kNotNegative};
inline constexpr ConstantRun<int> kStartingGoodsCount{14, 1, kNotNegative};
// The drop of each answer of the introduction, three answers to each of three questions.
inline constexpr ConstantRun<int> kAnswerDrops{154, 9, kAnyValue};

// The day
inline constexpr ConstantRun<int> kEarlyDaySeconds{10, 1, kAboveZero};  // days 1 and 2
inline constexpr ConstantRun<int> kDaySeconds{11, 1, kAboveZero};
inline constexpr ConstantRun<int> kSpeechChance{164, 1, kPercentage};
inline constexpr ConstantRun<int> kBonusCoins{153, 1, kNotNegative};
inline constexpr ConstantRun<int> kBonusMaterials{167, 1, kNotNegative};
inline constexpr ConstantRun<int> kBonusesPerDay{174, 1, kNotNegative};

// Prestige, for a level, an awakening, a purchase from the merchant, and each member a day: a collector, a thrower, a
// guard and anyone else.
inline constexpr ConstantRun<float> kLevelUpPrestige{17, 1, kNotNegative};
inline constexpr ConstantRun<float> kAwakeningPrestige{18, 1, kNotNegative};
inline constexpr ConstantRun<float> kPurchasePrestige{29, 1, kNotNegative};
inline constexpr ConstantRun<float> kCareerPrestige{19, 4, kNotNegative};
// By monster class; by grade of goods, books and gifts; by milestone of coins and materials gained.
inline constexpr ConstantRun<float> kKillPrestige{23, 3, kNotNegative};
inline constexpr ConstantRun<float> kGoodsPrestige{30, 3, kNotNegative};
inline constexpr ConstantRun<float> kBookPrestige{33, 3, kNotNegative};
inline constexpr ConstantRun<float> kGiftPrestige{36, 3, kNotNegative};
inline constexpr ConstantRun<float> kCoinMilestonePrestige{39, 52, kNotNegative};
inline constexpr ConstantRun<float> kMaterialMilestonePrestige{91, 52, kNotNegative};
inline constexpr ConstantRun<float> kPrestigePerCoin{165, 1, kAboveZero};  // divides

// The night
inline constexpr ConstantRun<float> kEarlyFightCoinPercent{166, 1, kNotNegative};
inline constexpr ConstantRun<int> kVideoVictoryFactor{168, 1, kAboveZero};

// A haul: base + (collection + head start) / (collection + damping) × most extra draws.
inline constexpr ConstantRun<float> kStrengthHeadStart{169, 1, kNotNegative};
inline constexpr ConstantRun<float> kStrengthDamping{170, 1, kAboveZero};
inline constexpr ConstantRun<float> kMostExtraDraws{171, 1, kNotNegative};
inline constexpr ConstantRun<int> kBaseDraws{172, 1, kAboveZero};
inline constexpr ConstantRun<float> kHarvestBonusPercent{173, 1, kNotNegative};  // of a video

}  // namespace constant

// Calls `visit(run)` for every run above.
template <class Visit>
void ForEachConstant(Visit visit) {
    using namespace constant;
    for (const auto& run : {kSmallestRoster, kNoticePrices, kStartingCoins, kStartingMaterials, kStartingGoodsCount,
                            kAnswerDrops, kEarlyDaySeconds, kDaySeconds, kSpeechChance, kBonusCoins, kBonusMaterials,
                            kBonusesPerDay, kVideoVictoryFactor, kBaseDraws}) {
        visit(run);
    }
    for (const auto& run :
         {kNoticeCooldownSeconds, kLevelUpPrestige, kAwakeningPrestige, kPurchasePrestige, kCareerPrestige,
          kKillPrestige, kGoodsPrestige, kBookPrestige, kGiftPrestige, kCoinMilestonePrestige,
          kMaterialMilestonePrestige, kPrestigePerCoin, kEarlyFightCoinPercent, kStrengthHeadStart, kStrengthDamping,
          kMostExtraDraws, kHarvestBonusPercent}) {
        visit(run);
    }
}
