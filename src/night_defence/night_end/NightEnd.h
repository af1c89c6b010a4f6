#pragma once

#include <string_view>

#include "night_defence/night_end/BattleDropManager.h"

struct MarKetInfo;

// A preference, set once the run's one revive is spent. The run reset deletes it.
inline constexpr std::string_view kReviveUsedKey = "BattleRevive";

// However the fight ended, its buffs, its start buff and its morale end with it.
void CloseFight();
// Ends the tutorial's night chapter in a first game, so that a relaunch does not repeat it.
void MarkFirstNightSurvived();

// Turns the record to the next morning: the day, its commissions and its nightfall.
void AdvanceToMorning(MarKetInfo& market);
// The way out of a night that was won or revived from: the next morning, the fade, the drops and the save.
// `flagSet` names a flag that is set in the same transaction as the morning.
void SurviveNight(Payout payout, std::string_view flagSet = {});
// The way out of a lost night: the ending if one is reached, and otherwise straight to the defeat screen.
void ConcludeRun();
