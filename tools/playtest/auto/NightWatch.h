#pragma once

#include "playtest/auto/Habits.h"

class Finger;
class Node;

// The careful player at night. The fight does not wait, so it decides afresh before every tap.
class NightWatch {
public:
    NightWatch(Finger& finger, const Habits& habits) : finger_(finger), habits_(habits) {}

    // Makes the most pressing tap; false when there is none.
    bool Act();
    void PickBuff(const Node& panel);

    int SkillsUsed() const { return skillsUsed_; }

private:
    Node* SkillToUse() const;
    Node* StepTowardsFullGrid() const;
    Node* UpgradeToBuy() const;
    Node* SlotForMorale() const;

    Finger& finger_;
    const Habits& habits_;
    int skillsUsed_ = 0;
};
