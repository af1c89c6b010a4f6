/*
 * Lights monsters that enter this patch of ground and puts them out when they leave it or when it
 * burns out after kBurnTime. The patch is pooled, so burning_ is emptied at each start, and
 * BurnOut uses it to put out those still inside.
 */
#include "night_defence/projectiles/FireCircalEffAttack.h"

#include <cmath>

#include "core/resources/LoadedObject.h"
#include "night_defence/buffs/BuffManager.h"
#include "night_defence/monsters/MonsterCtr.h"

namespace {

constexpr float kBurnTime = 2;

}  // namespace

void FireCircalEffAttack::OnEnable() {
    burning_.clear();
    After(kBurnTime, [this] { BurnOut(); });
}

void FireCircalEffAttack::OnTriggerEnter(Collider& other) {
    MonsterCtr* monster = MonsterCtr::Of(other);
    const Buff* fire = BuffManager::Instance->Held(BuffId::kFireArrows);
    if (!monster || !fire || fAtk <= 0) return;
    burning_.emplace_back(monster);
    // value3 is a percentage of the arrow's damage: 66 at a value3 of 20 gives 13.2, cut to 13.
    monster->SetFire(true, std::trunc(fAtk * fire->value3 / 100));
}

void FireCircalEffAttack::OnTriggerExit(Collider& other) {
    MonsterCtr* monster = MonsterCtr::Of(other);
    if (!monster) return;
    std::erase_if(burning_, [monster](const MonsterCtr* burning) { return burning == monster; });
    monster->SetFire(false, 0);
}

void FireCircalEffAttack::BurnOut() {
    for (MonsterCtr* monster : burning_) {
        if (monster) monster->SetFire(false, 0);
    }
    LoadedObject::PushObject(GetNode());
}
