/*
 * An attack searches for a target, looses a main volley at it and may scatter further arrows over
 * the monsters which that same search found. Afterwards it may schedule one follow-up arrow for a
 * moment later. The whole class shoots through Loose, which works out the damage and marks the
 * shot as piercing or burning. The aim stays in m_fireAngle, so the follow-up flies along it
 * without a new search.
 */
#include "night_defence/defenders/JianTaItem.h"

#include <algorithm>
#include <array>

#include "core/audio/AudioManager.h"
#include "core/util/Chance.h"
#include "engine/base/Log.h"
#include "engine/layout/Binder.h"
#include "night_defence/buffs/BuffManager.h"
#include "night_defence/monsters/MonsterCtr.h"
#include "night_defence/projectiles/BulletCtr.h"

namespace {

// Degrees off the aim; each level of the buff adds the next arrow.
constexpr std::array<float, 5> kPiercingFan{0, 5, -5, 10, -10};
constexpr int kMostScatterArrows = 10;

}  // namespace

void JianTaItem::Bind(Binder& binder) {
    BattleItem::Bind(binder);
    BIND(BulletMoveSpeed);
}

void JianTaItem::OnEnable() {
    BattleItem::OnEnable();
    // The figure may be reused, so bonuses from an earlier use are cleared here; CatchUpWithBuffs
    // then applies the held buffs afresh.
    fAddDamage = fDoubleShootPer = fAddDisByArcherNum = 0;
    bIsDouble = false;
}

void JianTaItem::CatchUpWithBuffs() {
    BuffManager::Instance->DoAction(BuffId::kSharpArrows);
    BuffManager::Instance->DoAction(BuffId::kDoubleArrow);
}

void JianTaItem::ItemAttack() {
    GetPlayerAttack();
    if (AttackTarget) {
        ShootAtTarget();
        if (RollPercent(BuffManager::Instance->fAOEPer)) Scatter();
    }

    // A double shot never follows a double shot.
    if (!bIsDouble && RollPercent(fDoubleShootPer)) {
        // DoubleShoot sets bIsDouble, which makes the next attack skip this roll and clear the
        // flag instead.
        After(kFollowUpDelay, [this] { DoubleShoot(); });
    } else {
        bIsDouble = false;
    }
}

void JianTaItem::ShootAtTarget() {
    AudioManager::Instance->PlayMusic("弓箭发射");
    m_fireAngle = AngleTo(*AttackTarget);
    ShowAttack(m_fireAngle);

    const BuffManager& buffs = *BuffManager::Instance;
    const Buff* piercing = buffs.Held(BuffId::kPiercingArrows);
    if (piercing && RollPercent(buffs.fPenetratePer)) {
        Log::Info("穿透箭");
        // Fire is rolled for when no piercing fan came up, so the two never share a volley.
        ShootPiercingFan(piercing->nCurrentLevel);
    } else if (RollPercent(buffs.fFireCircalPer)) {
        Log::Info("火焰AOE");
        Loose(Arrow::kFire, m_fireAngle);
    } else {
        Loose(Arrow::kPlain, m_fireAngle);
    }
}

void JianTaItem::ShootPiercingFan(int level) {
    // The last arrow comes with the fifth level exactly.
    const int arrows = level > std::ssize(kPiercingFan) ? 4 : level;
    // Level 3 looses three arrows, at 0, +5 and -5 degrees from the aim.
    for (int i = 0; i < arrows; ++i) Loose(Arrow::kPiercing, m_fireAngle + kPiercingFan[i]);
}

void JianTaItem::Scatter() {
    AudioManager::Instance->PlayMusic("弓箭发射");
    for (size_t i = 0; i < std::min<size_t>(inRange_.size(), kMostScatterArrows); ++i) {
        // A monster may have gone since the search. Its empty entry still uses up one of the ten
        // places.
        if (inRange_[i]) Loose(Arrow::kScatter, AngleTo(*inRange_[i]));
    }
}

void JianTaItem::DoubleShoot() {
    bIsDouble = true;
    Loose(Arrow::kPlain, m_fireAngle);
}

void JianTaItem::Loose(std::string_view arrow, float angle) {
    // An attack of 20 with fAddDamage at 50 gives 30, before ShotOf adds the traits.
    Shot shot = ShotOf(BulletGongJiLi + BulletGongJiLi * fAddDamage / 100, angle, BulletMoveSpeed);
    shot.pierces = arrow == Arrow::kPiercing;
    shot.burns = arrow == Arrow::kFire;
    BulletCtr::Launch(arrow, shot);
}

void JianTaItem::StartCo() {
    const Buff* buff = BuffManager::Instance->Held(BuffId::kKillHaste);
    if (!buff || !IsShown()) return;
    Log::Info("攻速加成");
    SetHaste(BuffManager::Instance->fArcherSpeed);
    // Without this the countdown of an earlier kill would end the new burst too soon. Kills do not
    // add up, they restart the time: with value2 at 3, kills at seconds 0 and 2 keep the haste
    // until second 5.
    addSpeed.Stop();
    addSpeed = After(buff->value2, [this] { SetHaste(0); });
}
