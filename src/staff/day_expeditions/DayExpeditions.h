#pragma once

#include <memory>
#include <vector>

#include "core/save/Records.h"

// The rules of the expeditions that last whole days.

inline constexpr size_t kDayTeamSize = 3;
inline constexpr float kCheerFactor = 1.2f;

struct TeamPowers {
    int TanSuoNengLi = 0;  // exploring: which maps are offered
    int ShouJiNengLi = 0;  // collecting: how many draws of loot
    int FangYuNengLi = 0;  // defence: which risks are allowed
};

// The planning record of a page, counted from 0.
PaiQianInfo& PlanOf(int page);
// A loaded plan or expedition holds copies, so states and figures are read from the roster. Null for one who has left.
std::shared_ptr<YuanGongInfo> OnRoster(const YuanGongInfo& member);
// The roster's records of those who are still employed.
StaffList OnRoster(const StaffList& team);
TeamPowers PowersOf(const StaffList& team);

// The hardest map for that exploring power and up to three before it, easiest first.
std::vector<const DispatchData*> MapsOffered(float exploring);

// Each logs why it does nothing, if it does nothing.
void JoinPlan(PaiQianInfo& plan, const std::shared_ptr<YuanGongInfo>& member);
void LeavePlan(PaiQianInfo& plan, size_t index);
// Rolls the loot and sends the page's team off. `cheer` is 1 without one.
void SendDayExpedition(int page, const DispatchData& map, float cheer);

// What the day-based expeditions make of a member: queued, away, resting, or else idle.
YuanGongStat DayExpeditionState(const YuanGongInfo& member);
