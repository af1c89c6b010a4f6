#pragma once

#include "night_defence/defenders/BattleItem.h"

// A shield guard. It seeks no target, but strikes back at a monster that runs into it.
class WeiQiangItem : public BattleItem {
public:
    void CatchUpWithBuffs() override;
    void OnStruck(float attack) override;
    void Hert(float Attack) override;
    void ItemAttack() override {}
    // The heal skill is for archers and throwers.
    void ShowHintFrame() override;

    void GrowMaxHp(float percent);
    // The regeneration of buff 16.
    void Star_Add_HP();
    void Stop_ADD_Hp() { regeneration_.Stop(); }

    void OnEnable() override;

    bool Is_Damage = false, Is_Lone_Wolf = false;  // the damage reductions of buffs 15 and 17
    bool Is_repel = false;                         // the punch knocks back,
    bool Is_Strange_power = false;                 // adds a share of the guard's hit points,
    bool Is_Huge = false;                          // and is larger
    bool Is_Endure = false;                        // each hit taken adds a maximum hit point

protected:
    void OnAttackDue() override { Is_Attack = true; }

private:
    void Attack_Backpunch();
    Routine Regenerate();

    bool Is_Attack = false;  // the punch is ready
    RoutineHandle regeneration_;
};
