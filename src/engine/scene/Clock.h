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

}  // namespace Clock
