#pragma once

#include "core/save/Records.h"

// The staff by whether they can fight tonight, each group in roster order.
struct StaffGroups {
    explicit StaffGroups(const StaffList& roster) {
        for (const auto& member : roster) {
            const bool hurt = member->em_healType == EM_HealType::hert;
            const bool out = member->mYongGongStat == YuanGongStat::PaiQianZhong;
            (hurt ? injured : out ? away : ready).push_back(member);
        }
    }

    StaffList ready, away, injured;
};
