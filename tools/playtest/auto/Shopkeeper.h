#pragma once

#include "playtest/auto/Habits.h"

class Finger;

// The careful player's chores by day: teams, commissions and shelves.
class Shopkeeper {
public:
    Shopkeeper(Finger& finger, const Habits& habits) : finger_(finger), habits_(habits) {}

    // Does the most pressing one; false when there is none.
    bool DoChore();

private:
    bool WelcomeTeam();
    bool SendTeam();
    bool Deliver();
    bool Restock();

    Finger& finger_;
    const Habits& habits_;
    int trips_ = 0;
    bool newStock_ = false;  // since the commissions were last looked at
};
