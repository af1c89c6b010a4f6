#pragma once

#include "core/save/Records.h"
#include "playtest/auto/Habits.h"

// What the careful player thinks of its staff, going by the figures on their cards.
namespace Squad {

// At night a collector is an archer.
EM_AtkType RoleOf(const YuanGongInfo& member);
// Comparable between the roles.
float Strength(const YuanGongInfo& member);
// How much `member` would add to `squad`: its strength, less so the more there are of its role already. 0 for a role
// that the habits rule out.
float WorthTo(const StaffList& squad, const YuanGongInfo& member, const Habits& habits);
// The places on the grid once morale has added its own.
int Places();
// Those who will fight, in the order in which they are placed.
StaffList LineUp(const Habits& habits);
// The best shot, who gets the gifts and goes on to the next run.
std::shared_ptr<YuanGongInfo> Champion(const Habits& habits);

}  // namespace Squad
