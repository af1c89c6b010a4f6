/*
 * Keeps the shop's hit points and fires its gun. OnEnable loads both from the building's row and
 * clears the buffs. Update times the shots and lists the monsters in range, ItemAttack settles how
 * many of them are targets, and Shoot launches one arrow at whatever AttackTarget holds. Set_Hp
 * takes damage off the points kept in Market(), and at zero Fall stops the battle and either
 * offers a revival or concludes the run.
 */
#include "night_defence/shop/MarKetHp.h"

#include <algorithm>

#include "core/audio/AudioManager.h"
#include "core/save/LocalDataMgr.h"
#include "core/tables/Lookups.h"
#include "core/util/Chance.h"
#include "engine/Game.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/layout/Binder.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "night_defence/monsters/MonsterCtr.h"
#include "night_defence/night_end/NightEnd.h"
#include "night_defence/projectiles/BulletCtr.h"
#include "night_defence/screen/NightPanelUI.h"

namespace {

constexpr int kTargetsWithBuff = 3;
constexpr Colour kHurtTint{1, 0.55f, 0.5f, 1};
constexpr float kHurtTime = 0.25f;

}  // namespace

void MarKetHp::Bind(Binder& binder) {
    BIND(AttackJuLi, BulletMoveSpeed, CurrentHP, imgHp, Building, Gun);
}

void MarKetHp::OnEnable() {
    SetNameHpInfo(BuildingRow(BuildingId::kSupermarket, Market().MarketLevel));
    nAOEPer = fDoubleShootPer = fChuanTouPer = 0;
    bIsAddTarget = false;
}

void MarKetHp::SetNameHpInfo(const BuildingUpgradesData& row) {
    Market().CurrentMarketHp = Market().MaxHp = row.Durable;
    BulletGongJiLi = row.Attack;
    AtkSpeed = row.AttackSpeed;
    Gun->SetActive(AtkSpeed != 0);
    Up_Date_Text();
}

void MarKetHp::Up_Date_Text() {
    const MarKetInfo& market = Market();
    CurrentHP->SetText(Format("{0}/{1}", static_cast<int>(market.CurrentMarketHp), static_cast<int>(market.MaxHp)));
    imgHp->SetFill(market.CurrentMarketHp / market.MaxHp);
}

void MarKetHp::Set_Hp(int Number) {
    // It falls once, however many monsters reach it together.
    if (Market().CurrentMarketHp <= 0) return;
    Log::Info("受伤");
    // The blow that fells it takes what is left, and no more: the bar and the defeat screen never show less than 0.
    Market().CurrentMarketHp = std::max(0.f, Market().CurrentMarketHp - static_cast<float>(Number));
    Up_Date_Text();

    // An older fade still running would go on recolouring the building over the new tint.
    Building->GetNode().KillTweens();
    Building->SetColour(kHurtTint);
    Tween::Tint(*Building, {}, kHurtTime).RealTime();
    // With 30 left, a blow of 50 stores 0 and falls once; the next blow returns at the check on
    // top.
    if (Market().CurrentMarketHp <= 0) Fall();
}

void MarKetHp::Fall() {
    NightPanelUI::Instance->StopBattle();
    if (Saves().StoredInt(kReviveUsedKey)) {
        ConcludeRun();
    } else {
        NightPanelUI::Instance->Open_BattleRevive();
    }
}

void MarKetHp::Update() {
    if (AtkSpeed == 0 || Clock::Paused()) return;
    CurrentAttackTime += Clock::Delta();
    if (CurrentAttackTime < AtkSpeed) return;
    // The timer restarts even with nobody in range, so a monster that walks in just after the
    // check may wait a whole AtkSpeed.
    CurrentAttackTime = 0;
    inRange_ = MonsterCtr::Within(GetNode().WorldPosition(), AttackJuLi);
    if (!inRange_.empty()) ItemAttack();
}

void MarKetHp::ItemAttack() {
    const bool volley = RollPercent(nAOEPer);
    const bool twice = RollPercent(fDoubleShootPer);
    // A volley takes everyone in range and overrides the target buff. With the buff and 2 in
    // range, the loop's min cuts 3 down to 2.
    const size_t targets = volley ? inRange_.size() : bIsAddTarget ? kTargetsWithBuff : 1;

    for (size_t i = 0; i < std::min(targets, inRange_.size()); ++i) {
        AttackTarget = inRange_[i];
        Shoot();
    }
    // Shoot reads AttackTarget when the delay is over, so the extra arrow goes to the loop's last
    // target, unless that has changed, and is dropped if the handle is empty.
    if (twice) After(kFollowUpDelay, [this] { Shoot(); });
}

void MarKetHp::Shoot() {
    if (!AttackTarget) return;
    AudioManager::Instance->PlayMusic("弓箭发射");

    const Vec2 muzzle = Gun->WorldPosition();
    const float angle = FiringAngle(muzzle, AttackTarget->Position());
    Gun->SetRotation(angle);
    // The strict comparison keeps a chance of 0 from piercing; at 30 a draw of 29 pierces and 30
    // does not.
    BulletCtr::Launch(Arrow::kFire, {.from = muzzle,
                                     .angle = angle,
                                     .speed = BulletMoveSpeed,
                                     .damage = BulletGongJiLi,
                                     .pierces = fChuanTouPer > static_cast<float>(Random::Range(0, 100))});
}
