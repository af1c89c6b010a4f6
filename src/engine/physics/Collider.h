#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

// A box or circle trigger that follows its node, scale included, while that is shown. Its node's components hear of
// the colliders on the layers it `touches`, in the order in which those were switched on.
class Collider : public Component {
public:
    // Switching it on again makes whatever it overlaps enter afresh.
    void SetEnabled(bool on);
    bool Enabled() const { return enabled; }
    // Local pixels.
    void SetCircle(float newRadius);
    void SetBox(Vec2 size);

    // The tag of its node.
    const std::string& Tag() const;
    // World units; a point inside is its own closest.
    Vec2 ClosestPoint(Vec2 point) const;

    void Bind(Binder& binder) override;
    void OnEnable() override { Refresh(); }
    void OnDisable() override { Refresh(); }

private:
    friend class Physics;

    // In world units.
    struct Shape {
        Vec2 centre{};
        float rotation = 0;
        float radius = 0;
        Vec2 halfSize{};
    };

    Shape WorldShape() const;
    void Refresh();

    float radius = 0;  // 0: a box
    Vec2 box{};        // 0: the node's size
    Vec2 offset{};
    bool enabled = true;
    std::uint32_t layer_ = 1, touches_ = ~0u;
    std::uint64_t serial_ = 0;  // 0 while it is out of the world
};
