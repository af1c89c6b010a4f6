/*
 * Turns a collider's settings and its node's transform into a world shape, and enters or leaves
 * Physics as `enabled` and the node's visibility change. The shape is worked out at each call, so
 * Physics sees a moved node or a new size without being told.
 */
#include "engine/physics/Collider.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/Game.h"
#include "engine/layout/Binder.h"
#include "engine/physics/Physics.h"

void Collider::Bind(Binder& binder) {
    std::string layer, touches;
    BIND(radius, box, offset, enabled, layer, touches);
    Physics& physics = Game::Current().Own<Physics>();
    if (!layer.empty()) layer_ = physics.LayerMask(layer);
    // Without `touches` the mask stays all ones; "none" on its own is no layer name but clears the
    // mask.
    if (!touches.empty()) touches_ = touches == "none" ? 0 : physics.LayerMask(touches);
}

void Collider::SetEnabled(bool on) {
    enabled = on;
    Refresh();
}

void Collider::SetCircle(float newRadius) {
    radius = newRadius;
}

void Collider::SetBox(Vec2 size) {
    radius = 0;
    box = size;
}

const std::string& Collider::Tag() const {
    return GetNode().tag;
}

Collider::Shape Collider::WorldShape() const {
    const Transform transform = GetNode().CanvasTransform();
    const Vec2 scale = glm::abs(transform.scale) / kPixelsPerUnit;
    Shape shape{transform.Apply(offset) / kPixelsPerUnit, transform.rotation};
    if (radius > 0) {
        // A circle stays a circle under uneven scale: the larger axis counts, so radius 10 at
        // scale (2, 3) gives 30 pixels, here already in world units.
        shape.radius = radius * std::max(scale.x, scale.y);
    } else {
        shape.halfSize = (box == Vec2() ? GetNode().Size() : box) * scale / 2.f;
    }
    return shape;
}

Vec2 Collider::ClosestPoint(Vec2 point) const {
    const Shape shape = WorldShape();
    const Vec2 away = point - shape.centre;
    if (shape.radius > 0)
        return glm::length(away) <= shape.radius ? point : shape.centre + glm::normalize(away) * shape.radius;
    const Vec2 inside = glm::clamp(Rotated(away, -shape.rotation), -shape.halfSize, shape.halfSize);
    return shape.centre + Rotated(inside, shape.rotation);
}

void Collider::Refresh() {
    const bool wanted = enabled && IsShown();
    // A nonzero serial means that it is in the world, so a second adding or removing stops here.
    if (wanted == (serial_ != 0)) return;
    Physics& physics = Game::Current().Own<Physics>();
    if (wanted) {
        physics.Add(*this);
    } else {
        physics.Remove(*this);
    }
}
