/*
 * The guard's attack interval does not strike, it only readies a punch, which the next monster to
 * run into it sets off. Buffs switch the flags, while their strengths are looked up at the moment
 * of a punch or a hit. Regeneration runs beside this as a routine for as long as its buff is held.
 */
#include "night_defence/defenders/WeiQiangItem.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "night_defence/buffs/BuffManager.h"
#include "night_defence/projectiles/WeiQianBullet.h"

namespace {

constexpr float kPunchSpeed = 1;

// A held buff's strength in percent, if it counts for this guard.
float StrengthIf(bool counts, int buffId) {
    return counts ? BuffManager::Instance->StrengthOf(buffId) : 0;
}

}  // namespace

void WeiQiangItem::OnEnable() {
    BattleItem::OnEnable();
    Is_Attack = Is_Damage = Is_Lone_Wolf = Is_repel = Is_Strange_power = Is_Huge = Is_Endure = false;
}

void WeiQiangItem::CatchUpWithBuffs() {
    BuffManager& buffs = *BuffManager::Instance;
    // These only switch flags, so applying them to the other guards again is harmless; and two of them depend on how
    // many guards there are.
    for (int id : {BuffId::kArmour, BuffId::kGuardRegeneration, BuffId::kShieldWall, BuffId::kKnockBack,
                   BuffId::kMightyPunch, BuffId::kEndurance, BuffId::kHugePunch}) {
        buffs.DoAction(id);
    }
    GrowMaxHp(buffs.StrengthOf(BuffId::kPhysique));
    // Growing the maximum leaves the current hit points behind; Heal stops at the maximum, so this
    // fills them up.
    Heal(MaxHp);
}

void WeiQiangItem::GrowMaxHp(float percent) {
    // Rounds down: 105 hit points and 10 percent give 115. Repeated calls compound.
    MaxHp = std::floor((percent + 100) * MaxHp / 100);
}

void WeiQiangItem::ShowHintFrame() {
    Log::Info("盾兵选择");
}

void WeiQiangItem::OnStruck(float attack) {
    // The punch comes before the damage, so even the blow that knocks the guard out is answered.
    Attack_Backpunch();
    Hert(attack);
}

void WeiQiangItem::Attack_Backpunch() {
    if (!std::exchange(Is_Attack, false)) return;
    ShowAttack(0);

    // With 250 maximum hit points and a strength of 5 percent, the punch gains 12.
    const float weight = std::floor(MaxHp * StrengthIf(Is_Strange_power, BuffId::kMightyPunch) / 100);
    Node& punch = BulletCtr::Launch("Effect/efx_21", ShotOf(BulletGongJiLi + weight, 0, kPunchSpeed));
    punch.SetScale(StrengthIf(Is_Huge, BuffId::kHugePunch) / 100 + 1);
    punch.Require<WeiQianBullet>().Is_repel = Is_repel;
}

void WeiQiangItem::Hert(float Attack) {
    // The two reductions add up: 20 and 15 percent turn a hit of 40 into 26.
    const float reduction = StrengthIf(Is_Damage, BuffId::kArmour) + StrengthIf(Is_Lone_Wolf, BuffId::kShieldWall);
    // However high the reductions go, a hit never heals.
    BattleItem::Hert(Attack * std::max(0.f, 1 - reduction / 100));
    if (!Is_Endure) return;
    // Counts even for a hit that was reduced to nothing. The current hit points stay as they are.
    ++MaxHp;
    UpdateHp();
}

void WeiQiangItem::Star_Add_HP() {
    // Calling this again while the routine runs changes nothing, so two never heal side by side.
    // The loop looks the buff up afresh each round and so picks up a new level by itself.
    if (!regeneration_.Running()) regeneration_ = StartRoutine(Regenerate());
}

Routine WeiQiangItem::Regenerate() {
    while (const Buff* buff = BuffManager::Instance->Held(BuffId::kGuardRegeneration)) {
        Heal(std::trunc(buff->value1 / 100 * MaxHp));
        // With value2 at 10, value3 at 1.5 and level 3, the wait is 5.5, cut to 5 seconds. The
        // floor of one second below keeps high levels from bringing it to zero or less.
        const float interval = std::trunc(buff->value2 - buff->value3 * static_cast<float>(buff->nCurrentLevel));
        co_await Seconds(std::max(1.f, interval));
    }
}
