/*
 * Flies a pooled projectile in a straight line and turns its contact with a monster into damage.
 * Launch takes the node from the effect pool and hands it the Shot, from which SetMove derives the
 * velocity and the picture's rotation. The node goes back through PushObj, from Update once it is
 * out of reach or from OnHit. Subclasses replace OnHit and keep the flight.
 */
#include "night_defence/projectiles/BulletCtr.h"

#include <cmath>

#include "core/audio/AudioManager.h"
#include "core/resources/LoadedObject.h"
#include "engine/layout/Binder.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Clock.h"
#include "night_defence/buffs/BuffManager.h"
#include "night_defence/defenders/JianTaItem.h"
#include "night_defence/monsters/MonsterCtr.h"
#include "night_defence/projectiles/FireCircalEffAttack.h"
#include "night_defence/screen/NightPanelUI.h"

namespace {

constexpr float kReach = 7 * kPixelsPerUnit;  // from the screen's centre

}  // namespace

void BulletCtr::Bind(Binder& binder) {
    BIND(hitEffect);
}

Node& BulletCtr::Launch(std::string_view path, const Shot& shot) {
    Node& projectile = NightPanelUI::Instance->ShowEffect(path, shot.from);
    projectile.Require<BulletCtr>().SetMove(shot);
    return projectile;
}

void BulletCtr::SetMove(const Shot& shot) {
    shot_ = shot;
    // Angle 0 is straight up, so the unturned velocity lies along +y. Speed comes in world units
    // and is turned into pixels here, because Update moves the local position.
    velocity_ = Rotated({0, shot.speed * kPixelsPerUnit}, shot.angle);
    GetNode().SetRotation(shot.angle);
}

void BulletCtr::Update() {
    const Vec2 position = GetNode().LocalPosition() + velocity_ * Clock::Delta();
    GetNode().SetLocalPosition(position);
    if (std::abs(position.x) > kReach || std::abs(position.y) > kReach) PushObj();
}

void BulletCtr::PushObj() {
    LoadedObject::PushObject(GetNode());
}

void BulletCtr::OnTriggerEnter(Collider& other) {
    if (MonsterCtr* monster = MonsterCtr::Of(other)) OnHit(*monster, other.ClosestPoint(GetNode().WorldPosition()));
}

void BulletCtr::OnHit(MonsterCtr& monster, Vec2 contact) {
    NightPanelUI& night = *NightPanelUI::Instance;
    AudioManager::Instance->PlayMusic("弓箭受击");

    // The share stays on the arrow, so a piercing one grows with every monster it passes.
    if (shot_.targetShare > 0) {
        // The division turns the percentage into points: damage 50 with a share of 5 against 300
        // maximum hit points gives 50 + 1600 / 100 + 0.5 = 66.5, cut to 66.
        shot_.damage = std::trunc(shot_.damage + (shot_.targetShare * monster.mMaxHp + 100) / 100 + 0.5f);
    }
    // This comes after the share was added, so the ground burns with the raised damage.
    if (shot_.burns) {
        night.ShowEffect("Effect/efx_22", GetNode().WorldPosition()).Require<FireCircalEffAttack>().Init(shot_.damage);
    }
    monster.Hert(shot_.damage);

    // The cast gives null for a shot without a shooter, or with one of another kind, and StartCo
    // is then skipped.
    auto* archer = dynamic_cast<JianTaItem*>(shot_.shooter.Get());
    if (archer && !monster.Alive()) archer->StartCo();
    night.ShowEffect(hitEffect, contact);
    if (!shot_.pierces) PushObj();
}
