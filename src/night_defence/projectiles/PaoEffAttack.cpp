/*
 * Damages the monsters that enter a splash's collider, during a short window that the first of
 * them opens. Init loads the figures and switches the collider on, and the window's end switches
 * it off, so each use of a pooled splash needs its own Init. Kills are counted on the way and can
 * earn the thrower an extra attack.
 */
#include "night_defence/projectiles/PaoEffAttack.h"

#include <cmath>

#include "core/util/Chance.h"
#include "engine/base/Log.h"
#include "engine/layout/Binder.h"
#include "engine/physics/Collider.h"
#include "night_defence/buffs/BuffManager.h"
#include "night_defence/defenders/PaoTaItem.h"
#include "night_defence/monsters/MonsterCtr.h"

namespace {

constexpr float kHitWindow = 0.2f;  // from the first hit
constexpr int kKillsForRefire = 5;

}  // namespace

void PaoEffAttack::Bind(Binder& binder) {
    binder.Sibling(collider);
}

void PaoEffAttack::Init(float attackNum, float addDamageByTargetHP, PaoTaItem* item) {
    if (!item) Log::Error("???");
    attack = attackNum;
    fAddDamageByTargetHP = addDamageByTargetHP;
    paotaItem = item;
    collider->SetEnabled(item && attack != 0);
    // A scale of 0 or less leaves the node's size as it is.
    if (const float scale = BuffManager::Instance->fPaoEffScale; scale > 0) GetNode().SetScale(scale);
}

void PaoEffAttack::OnTriggerEnter(Collider& other) {
    MonsterCtr* monster = MonsterCtr::Of(other);
    if (!monster) return;
    // Later hits do not extend the window, which counts from the first one alone.
    if (!window_.Running()) window_ = After(kHitWindow, [this] { collider->SetEnabled(false); });

    const BuffManager& buffs = *BuffManager::Instance;
    monster->Hert(DamageTo(*monster));
    if (!monster->Alive()) {
        // The count is raised inside the log call, so this line has to stay even if the message is
        // not wanted.
        Log::Info("{}", ++nKillNum);
    } else if (buffs.fVertigoPer > 0) {
        monster->Vertigo(buffs.fVertigoTime);
    }
    // The count also runs while the buff is not held, so it may already be past the threshold when
    // the buff arrives; hence >= and not ==.
    if (buffs.bIsImmShoot && nKillNum >= kKillsForRefire) Refire();
}

float PaoEffAttack::DamageTo(const MonsterCtr& monster) const {
    const BuffManager& buffs = *BuffManager::Instance;
    // The big hit multiplies the shell's damage but not the share. Attack 40 at 150 percent is 60;
    // a share of 5 percent of 250 hit points is 12.5, rounded to 13; together 73.
    const float blast = RollPercent(buffs.fPaoDoubleDamagePer) ? attack * buffs.fPaoBigDamagePer / 100 : attack;
    return blast + std::trunc(monster.mMaxHp * fAddDamageByTargetHP / 100 + 0.5f);
}

void PaoEffAttack::Refire() {
    Log::Info("立即攻击");
    nKillNum = 0;
    // A re-fire still waiting is replaced, so two in quick succession give one attack.
    nowShoot.Stop();
    nowShoot = After(kFollowUpDelay, [thrower = ShownHandle<PaoTaItem>(paotaItem)] {
        if (thrower) thrower->ItemAttack();
    });
}
