#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

class Collider;

// The triggers of the scene. Touches are found and told once a step, after all movement, and not during a pause.
class Physics {
public:
    Physics();
    ~Physics();

    // The colliders of the layer that a circle overlaps, in the order in which they were switched on. World units.
    static std::vector<Collider*> OverlapCircle(Vec2 centre, float radius, std::string_view layer);

    void Step();

private:
    friend class Collider;
    class World;

    // Names separated by spaces.
    std::uint32_t LayerMask(std::string_view names);
    void Add(Collider& collider);
    void Remove(Collider& collider);

    std::unique_ptr<World> world_;
};
