#pragma once

#include <cstdint>
#include <optional>

#include "playtest/auto/Habits.h"

class Finger;
class Node;

// The careful player at night. The fight does not wait, so it decides afresh before every tap.
class NightWatch {
public:
    NightWatch(Finger& finger, const Habits& habits) : finger_(finger), habits_(habits) {}

    // Makes the most pressing tap; false when there is none.
    bool Act();
    // Called while no night is shown, so that the next Act begins a night.
    void Dawn() {
        nightfall_.reset();
        placed_ = 0;
        lastPlacement_.reset();
    }
    void PickBuff(const Node& panel);

    int SkillsUsed() const { return skillsUsed_; }

private:
    float SecondsSince(std::int64_t step) const;
    bool GridIsFull() const;
    bool Hesitates() const;
    bool KeepsPace();
    Node* SkillToUse() const;
    Node* StepTowardsFullGrid() const;
    Node* UpgradeToBuy() const;
    Node* SlotForMorale() const;

    Finger& finger_;
    const Habits& habits_;
    int skillsUsed_ = 0;
    std::optional<std::int64_t> nightfall_;  // game step
    bool tutorialNight_ = false;
    std::ptrdiff_t placed_ = 0;                  // on the grid at the last glance
    std::optional<std::int64_t> lastPlacement_;  // game step
};
