/*
 * Rates staff and builds the night's squad from the ratings. Strength puts guards and shooters on
 * one scale, WorthTo lowers it for a role that the squad already has, and LineUp picks greedily by
 * that worth. Champion passes an empty squad, so numbers play no part in its choice.
 */
#include "playtest/auto/Squad.h"

#include <algorithm>
#include <cmath>

#include "core/save/LocalDataMgr.h"
#include "core/tables/DataManager.h"
#include "core/tables/Lookups.h"

namespace {

constexpr float kMonstersInSplash = 1.8f;
constexpr float kHitPointsPerStrength = 14;
// Each further member of a role counts for this much of the one before.
constexpr float kNextShooter = 0.85f, kNextGuard = 0.88f;
constexpr int kPlacesFromMorale = 3;
// Even a player set on one kind needs the others until it has hired enough of its own.
constexpr int kLastDayOfMakingDo = 7;
constexpr float kMakeshiftWorth = 0.01f;

float Figure(EM_StaffAttrType figure, const YuanGongInfo& member) {
    return static_cast<float>(DataManager::GetStaffAttr(figure, member));
}

}  // namespace

namespace Squad {

EM_AtkType RoleOf(const YuanGongInfo& member) {
    return member.atkType == EM_AtkType::collect ? EM_AtkType::gong : member.atkType;
}

// An attack of 30 with an atkSpeed of 1.5 makes 20, or 36 for pao; a dao with 280 hit points also
// makes 20.
float Strength(const YuanGongInfo& member) {
    if (member.atkType == EM_AtkType::dao) return Figure(EM_StaffAttrType::hp, member) / kHitPointsPerStrength;
    const float damagePerSecond = Figure(EM_StaffAttrType::attack, member) / member.atkSpeed;
    return member.atkType == EM_AtkType::pao ? damagePerSecond * kMonstersInSplash : damagePerSecond;
}

float WorthTo(const StaffList& squad, const YuanGongInfo& member, const Habits& habits) {
    const EM_AtkType role = RoleOf(member);
    if (habits.onlyKind) {
        if (role == habits.onlyKind) return Strength(member);
        return Market().CurrentDay <= kLastDayOfMakingDo ? Strength(member) * kMakeshiftWorth : 0;
    }
    const auto alike = std::ranges::count_if(squad, [&](const auto& other) { return RoleOf(*other) == role; });
    // With two shooters in the squad, a third of strength 20 adds 20 * 0.85 * 0.85 = 14.45.
    return Strength(member) * std::pow(role == EM_AtkType::dao ? kNextGuard : kNextShooter, static_cast<float>(alike));
}

int Places() {
    return BuildingRow(BuildingId::kDefence, Market().BattleLevel).DefendMaxNum + kPlacesFromMorale;
}

StaffList LineUp(const Habits& habits) {
    StaffList waiting = Market().CurrentHasYuanGongList, squad;
    // Sees the squad as it grows: from guards of 10 and 9 and an archer of 8, the archer comes
    // second, as the other guard is by then worth 7.92.
    const auto worth = [&](const auto& member) { return WorthTo(squad, *member, habits); };
    while (!waiting.empty() && std::ssize(squad) < Places()) {
        const auto best = std::ranges::max_element(waiting, {}, worth);
        if (worth(*best) == 0) break;
        squad.push_back(*best);
        waiting.erase(best);
    }
    return squad;
}

std::shared_ptr<YuanGongInfo> Champion(const Habits& habits) {
    return std::ranges::max(Market().CurrentHasYuanGongList, {}, [&](const auto& member) {
        // The flag is compared before the worth, so without a set kind a guard wins only if there
        // is nobody else. The roster must not be empty.
        return std::pair(habits.onlyKind || member->atkType != EM_AtkType::dao, WorthTo({}, *member, habits));
    });
}

}  // namespace Squad
