#pragma once

#include "engine/scene/Component.h"

class MonsterCtr;
class PaoTaItem;

// A shell's splash. It hits the monsters that touch it in its first moments.
class PaoEffAttack : public Component {
public:
    void Init(float attackNum, float addDamageByTargetHP, PaoTaItem* item);

    void Bind(Binder& binder) override;
    void OnTriggerEnter(Collider& other) override;

private:
    float DamageTo(const MonsterCtr& monster) const;
    void Refire();

    float attack = 0, fAddDamageByTargetHP = 0;
    int nKillNum = 0;  // towards buff 12; it runs on from one use of this splash to the next
    Handle<PaoTaItem> paotaItem;
    Handle<Collider> collider;
    RoutineHandle window_, nowShoot;
};
