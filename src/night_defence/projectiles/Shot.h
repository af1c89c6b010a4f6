#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Handle.h"

class BattleItem;

// A double shot, an extra shell or a re-fire comes this many seconds after its cause.
inline constexpr float kFollowUpDelay = 0.2f;

// What a projectile is launched with.
struct Shot {
    float angle = 0;  // degrees counter-clockwise from straight up
    float speed = 0;  // world units a second
    float damage = 0;
    float targetShare = 0;       // percent of the target's maximum hit points on top
    Handle<BattleItem> shooter;  // none for the shop
    bool pierces = false, burns = false;
};

// 0 for a target straight above or below.
float FiringAngle(Vec2 from, Vec2 to);
