#pragma once

#include "engine/base/Random.h"

// Succeeds when `percent` is greater than a draw from 0 to 100, both included.
inline bool RollPercent(float percent) {
    return percent > static_cast<float>(Random::Range(0, 101));
}
