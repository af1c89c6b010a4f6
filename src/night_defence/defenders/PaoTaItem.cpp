/*
 * Each throw searches for a target, plays its effect and sound, and launches a shell if a target
 * was found. An attack throws once and, when the extra shell buff allows it, throws again after a
 * short delay. Buffs reach the thrower as longer range, more damage and haste.
 */
#include "night_defence/defenders/PaoTaItem.h"

#include <cmath>

#include "core/audio/AudioManager.h"
#include "core/util/Chance.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Particles.h"
#include "night_defence/buffs/BuffManager.h"
#include "night_defence/monsters/MonsterCtr.h"
#include "night_defence/projectiles/BulletCtr.h"

namespace {

constexpr std::string_view kShell = "Effect/efx_05";
constexpr std::string_view kExtraShell = "Effect/efx_06";
constexpr float kShellSpeed = 5;

}  // namespace

void PaoTaItem::Bind(Binder& binder) {
    BattleItem::Bind(binder);
    BIND(SheJiEffect);
}

void PaoTaItem::OnEnable() {
    BattleItem::OnEnable();
    fAtkAc10Add = 0;
    SheJiEffect->SetActive(false);
}

void PaoTaItem::CatchUpWithBuffs() {
    const BuffManager& buffs = *BuffManager::Instance;
    // The range grows by one for each of the two buffs held. These are increments, so a second
    // call would lengthen it again, whereas the two values below are simply set.
    if (buffs.Held(BuffId::kHeavyShells)) ++AttackJuLi;
    if (buffs.Held(BuffId::kQuickThrows)) ++AttackJuLi;
    fAtkAc10Add = buffs.StrengthOf(BuffId::kHeavyShells);
    SetHaste(buffs.StrengthOf(BuffId::kQuickThrows));
}

void PaoTaItem::ItemAttack() {
    Throw(kShell);

    const BuffManager& buffs = *BuffManager::Instance;
    const Buff* extraShell = buffs.Held(BuffId::kExtraShell);
    if (buffs.bIsPaoDoubleShoot && extraShell && RollPercent(extraShell->value3)) {
        doubleShoot.Stop();
        // The second throw runs its own search, so it may go to another monster. It calls Throw
        // and not ItemAttack, so it cannot earn a third.
        doubleShoot = After(kFollowUpDelay, [this] { Throw(kExtraShell); });
    }
}

// A target that has died since the search gets no shell, though the throw is seen and heard.
void PaoTaItem::Throw(std::string_view shell) {
    GetPlayerAttack();
    SheJiEffect->SetActive(true);
    SheJiEffect->Restart();
    AudioManager::Instance->PlayMusic("炮弹发射");
    if (!AttackTarget) return;

    const float angle = AngleTo(*AttackTarget);
    ShowAttack(angle);
    // The two percentages are added together, and the half rounds to the nearest whole number: an
    // attack of 15 with 20 and 10 percent gives 19.5, which becomes 20.
    const float damage = std::trunc(BulletGongJiLi * (fAtkAc10Add + 100 + fAtkAc2Add) / 100 + 0.5f);
    BulletCtr::Launch(shell, ShotOf(damage, angle, kShellSpeed));
}
