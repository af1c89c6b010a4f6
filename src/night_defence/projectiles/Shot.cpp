/*
 * Gives the angle from one point to another, counter-clockwise from straight up.
 */
#include "night_defence/projectiles/Shot.h"

#include <cmath>

#include <glm/trigonometric.hpp>

float FiringAngle(Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    // A target straight to the left gives atan2(1, 0), which is 90; equal points have no direction
    // and give 0.
    return way == Vec2{} ? 0 : glm::degrees(std::atan2(-way.x, way.y));
}
