/*
 * Turns vectors, intersects rectangles, and undoes or chains transforms.
 */
#include "engine/base/Geometry.h"

#include <cmath>
#include <numbers>

#include <glm/common.hpp>

Vec2 Rotated(Vec2 vector, float degrees) {
    if (degrees == 0) return vector;
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float sine = std::sin(radians), cosine = std::cos(radians);
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

Rect Rect::Within(const Rect& other) const {
    return {glm::max(low, other.low), glm::min(high, other.high)};
}

Vec2 Transform::Undo(Vec2 point) const {
    const Vec2 scaled = Rotated(point - position, -rotation);
    // A scale of 0 cannot be undone, so that axis gives 0 instead of dividing by it.
    return {scale.x == 0 ? 0 : scaled.x / scale.x, scale.y == 0 ? 0 : scaled.y / scale.y};
}

Transform Transform::Then(const Transform& child) const {
    // A mirror on one axis reverses the sense of turning: under a scale of (-1, 1), a child's 30
    // degrees count as -30. Mirrors on both cancel out.
    const bool mirrored = scale.x * scale.y < 0;
    return {Apply(child.position), scale * child.scale, rotation + (mirrored ? -child.rotation : child.rotation)};
}
