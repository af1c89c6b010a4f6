#pragma once

#include <string_view>

#include "night_defence/defenders/BattleItem.h"

// An archer. Collectors fight as archers too.
class JianTaItem : public BattleItem {
public:
    void CatchUpWithBuffs() override;
    void ItemAttack() override;
    // The burst of speed that a kill earns under buff 23.
    void StartCo();

    void Bind(Binder& binder) override;
    void OnEnable() override;

    float fAddDamage = 0, fDoubleShootPer = 0;  // percent
    float fAddDisByArcherNum = 0;

protected:
    float SearchRadius() const override { return AttackJuLi + fAddDisByArcherNum * 0.5f; }

private:
    void ShootAtTarget();
    void ShootPiercingFan(int level);
    void Scatter();
    void DoubleShoot();
    void Loose(std::string_view arrow, float angle);

    float BulletMoveSpeed = 0;
    float m_fireAngle = 0;
    bool bIsDouble = false;  // the last volley was a double shot
    RoutineHandle addSpeed;
};
