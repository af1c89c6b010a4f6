#include "core/flow/GameUI.h"

#include "core/save/LocalDataMgr.h"
#include "core/save/Roster.h"

void GameUI::Inspect_Time_YuanGon_Countdown() {
    for (const auto& member : Market().CurrentHasYuanGongList) {
        if (member->em_healType == EM_HealType::hert) Star_YuanGon_Recover(member->ID);
    }
}

void GameUI::Star_YuanGon_Recover(int ID) {
    StartRoutine(YuanGon_Recover(ID));
}

// Looks the member up at every step, because a new run or an adopted save replaces the records.
Routine GameUI::YuanGon_Recover(int ID) {
    while (true) {
        if (const auto member = FindStaff(ID)) {
            member->Hear_Recover_Time -= 1;
            if (member->Hear_Recover_Time <= 0) {
                member->em_healType = EM_HealType::good;
                member->Hear_Recover_Time = kFullRecoveryTime;
            }
            if (member->em_healType == EM_HealType::good) co_return;
        }
        co_await Seconds(1);
    }
}
