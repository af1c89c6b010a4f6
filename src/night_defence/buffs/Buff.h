#pragma once

#include <string>

struct FightSkillData;

// The buffs that rules outside BuffManager ask for by id.
namespace BuffId {
inline constexpr int kRegeneration = 1;
inline constexpr int kAttack = 2;
inline constexpr int kMorePlaces = 3;
inline constexpr int kWideSplash = 8;
inline constexpr int kHeavyShells = 10;
inline constexpr int kQuickThrows = 11;
inline constexpr int kExtraShell = 13;
inline constexpr int kArmour = 15;
inline constexpr int kGuardRegeneration = 16;
inline constexpr int kShieldWall = 17;
inline constexpr int kKnockBack = 18;
inline constexpr int kMightyPunch = 19;
inline constexpr int kEndurance = 20;
inline constexpr int kPhysique = 21;
inline constexpr int kHugePunch = 22;
inline constexpr int kKillHaste = 23;
inline constexpr int kSharpArrows = 24;
inline constexpr int kPiercingArrows = 25;
inline constexpr int kDoubleArrow = 26;
inline constexpr int kFireArrows = 28;
inline constexpr int kFirstAid = 29;
}  // namespace BuffId

// Whom a buff is for. Archers have two families.
enum class BuffTarget { Everyone = 1, Shop, Archer, Thrower, Guard, SpecialArrows };

// One battle buff at one level, held or on offer.
struct Buff {
    static Buff FromRow(const FightSkillData& row, int level);

    // The card's text, with the figure of this level.
    std::string Description() const;
    // Most buffs grow by value1 a level, and most chances by value3.
    float Strength() const { return value1 * static_cast<float>(nCurrentLevel); }
    float Chance() const { return value3 * static_cast<float>(nCurrentLevel); }
    // The others start at value1 and grow by value2.
    float Stepped() const { return value1 + value2 * static_cast<float>(nCurrentLevel - 1); }

    int buffID = 0;
    std::string buffName;
    int nLevelMax = 0, nCurrentLevel = 0;
    std::string buffDesc;
    float buffLvUpEffect = 0;
    float value1 = 0, value2 = 0, value3 = 0, value4 = 0;
    float InitialValue = 0;
    BuffTarget BuffType{};
};
