#pragma once

#include <vector>

#include "core/save/Records.h"

// The three ways a member of staff grows: levels, gifts and awakening.

// The careers that `career` can awaken into, in the order they are offered.
std::vector<const StaffCareerData*> Advancements(const StaffCareerData& career);
bool ReadyToAwaken(const YuanGongInfo& member);

struct BookCost {
    int itemId = 0;
    int count = 0;
};
// What it takes to enter a career.
BookCost BookCostOf(const StaffCareerData& career);

void GainLevel(YuanGongInfo& member, const StaffCareerData& career);
void ApplyGift(YuanGongInfo& member, const EntryTableData& gift);
// Back to level 1 in `career`, keeping every figure earned so far. Each trait it brings displaces an exclusive one.
void Awaken(YuanGongInfo& member, const StaffCareerData& career);
