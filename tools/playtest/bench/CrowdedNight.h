#pragma once

#include "engine/base/Random.h"

class Play;

// A night held at 100 monsters, a full grid and 200 projectiles, in which nobody falls.
class CrowdedNight {
public:
    static constexpr int kMonsters = 100, kProjectiles = 200, kDefenders = 15;

    // `play` is on the day screen.
    explicit CrowdedNight(Play& play);

    // Replaces the projectiles that were spent, and heals everybody.
    void Replenish();

private:
    RandomGenerator random_{1};
};
