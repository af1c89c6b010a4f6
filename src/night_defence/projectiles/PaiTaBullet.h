#pragma once

#include "night_defence/projectiles/BulletCtr.h"

// A thrower's shell. It does no damage itself: its splash does.
class PaiTaBullet : public BulletCtr {
protected:
    void OnHit(MonsterCtr& monster, Vec2 contact) override;
};
