#pragma once

#include "night_defence/defenders/BattleItem.h"

class Particles;

// A thrower. Its shells burst over everything near the monster they hit.
class PaoTaItem : public BattleItem {
public:
    void CatchUpWithBuffs() override;
    void ItemAttack() override;

    void Bind(Binder& binder) override;
    void OnEnable() override;

    float fAtkAc10Add = 0;  // percent of damage, from buff 10

private:
    void Throw(std::string_view shell);

    RoutineHandle doubleShoot;
    Handle<Particles> SheJiEffect;
};
