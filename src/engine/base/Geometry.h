/*
 * Keeps the canvas's measures, an upright rectangle held by two corners, and a transform that
 * takes local points out and back.
 */
#pragma once

#include <glm/vec2.hpp>

using Vec2 = glm::vec2;

// The canvas has its origin at the centre and y up.
inline constexpr Vec2 kCanvasSize{1080, 2200};
inline constexpr float kPixelsPerUnit = 220;

// Counter-clockwise.
Vec2 Rotated(Vec2 vector, float degrees);

struct Rect {
    Vec2 low{};
    Vec2 high{};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }
    static Rect Canvas() { return Around({}, kCanvasSize); }

    Vec2 Centre() const { return (low + high) / 2.f; }
    Vec2 Size() const { return high - low; }
    // Also true of the crossed corners that Within gives for rectangles that do not meet.
    bool Empty() const { return high.x <= low.x || high.y <= low.y; }
    // Edges count as inside, so a rectangle of no size still contains its one point.
    bool Contains(Vec2 p) const { return p.x >= low.x && p.x <= high.x && p.y >= low.y && p.y <= high.y; }
    Rect Within(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

// Scales, then turns, then moves.
struct Transform {
    Vec2 position{};
    Vec2 scale{1, 1};
    float rotation = 0;

    // With scale (2, 1), rotation 90 and position (5, 0), the point (1, 0) becomes (2, 0), then
    // (0, 2), then (5, 2).
    Vec2 Apply(Vec2 local) const { return position + Rotated(local * scale, rotation); }
    Vec2 Undo(Vec2 point) const;
    Transform Then(const Transform& child) const;
    bool operator==(const Transform&) const = default;
};
