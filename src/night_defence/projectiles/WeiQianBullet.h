#pragma once

#include "night_defence/projectiles/BulletCtr.h"

// A shield guard's counter-punch: a short flight that hits every monster it touches.
class WeiQianBullet : public BulletCtr {
public:
    void OnEnable() override;

    bool Is_repel = false;

protected:
    void OnHit(MonsterCtr& monster, Vec2 contact) override;
};
