#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Handle.h"

class BattleItem;

// A double shot, an extra shell or a re-fire comes this many seconds after its cause.
inline constexpr float kFollowUpDelay = 0.2f;

// What a projectile is launched with.
struct Shot {
    Vec2 from{};      // world units
    float angle = 0;  // degrees counter-clockwise from straight up
    float speed = 0;  // world units a second
    float damage = 0;
    float targetShare = 0;       // percent of the target's maximum hit points on top
    Handle<BattleItem> shooter;  // none for the shop
    bool pierces = false, burns = false;
};

// The Shot::angle that points at `to`.
float FiringAngle(Vec2 from, Vec2 to);
