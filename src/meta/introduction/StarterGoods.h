#pragma once

#include "core/tables/Constants.h"

// The goods that the introduction's questions put into the warehouse. Questions and answers count from 1.
namespace StarterGoods {

inline constexpr int kQuestions = 3;

// The constant whose value is the answer's drop.
ConstantRun<int> ConstantOf(int question, int answer);
// A first game asks again after a relaunch; the new answer's goods then replace the old one's.
void Grant(int question, int answer);
// Saves the game with the goods as the player's for good.
void Keep();

}  // namespace StarterGoods
