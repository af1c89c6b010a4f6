#pragma once

#include <cstdint>

// Game time stands still while any component holds the pause (Component::HoldPause); real time never does.
namespace Clock {

inline constexpr int kStepsPerSecond = 60;
inline constexpr float kStep = 1.f / kStepsPerSecond;

bool Paused();
// The time scale: 0 or 1.
inline float Scale() {
    return Paused() ? 0.f : 1.f;
}
// This step's game seconds: 0 from the moment of a pause.
inline float Delta() {
    return Scale() * kStep;
}

std::int64_t GameSteps();
std::int64_t RealSteps();
// The nearest whole number of steps, at least one.
int StepsIn(float seconds);

// Idle movement and streams of particles are slow and go on for as long as a screen is shown, so they follow clocks
// that move only at every fifth real step, both at once: a screen where nothing else moves changes twelve times a
// second instead of sixty, and the window draws it that often. Entrances and everything that a rule moves keep the
// step's pace.
inline constexpr int kIdleStepsPerChange = 5;
std::int64_t IdleSteps(bool realTime);
// Whether idle movement moves at this step; for one that a component works out itself.
inline bool IdleStep() {
    return RealSteps() % kIdleStepsPerChange == 0;
}

}  // namespace Clock
