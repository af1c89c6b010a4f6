#pragma once

#include <span>

#include "engine/base/Geometry.h"

enum class EM_CustDir { up, down, left, right };

// A visit runs through six points: left to the second, up to the third, left to the fourth, down to the fifth, and
// right past the sixth.
inline constexpr size_t kPathPoints = 6;

Vec2 Heading(EM_CustDir direction);
// The way on for a customer who has just walked to `position`.
EM_CustDir NextDirection(EM_CustDir direction, Vec2 position, std::span<const Vec2> path);
bool HasLeft(EM_CustDir direction, Vec2 position, std::span<const Vec2> path);

// Seconds until the next customer: it creeps down towards what the shop's level and the traffic bonus allow, and jumps
// up to it at once.
float NextCustomerInterval(float current, int baseSeconds, float trafficPercent);
