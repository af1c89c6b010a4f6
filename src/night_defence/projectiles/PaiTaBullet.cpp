/*
 * Answers a hit by placing a splash, in one of three looks drawn at random, at the point of
 * contact. The shell's figures travel on through Init, and the shell returns to the pool whatever
 * shot_.pierces says.
 */
#include "night_defence/projectiles/PaiTaBullet.h"

#include <array>

#include "core/audio/AudioManager.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"
#include "night_defence/defenders/PaoTaItem.h"
#include "night_defence/projectiles/PaoEffAttack.h"
#include "night_defence/screen/NightPanelUI.h"

namespace {

constexpr std::array<std::string_view, 3> kSplashes{"Effect/efx_12", "Effect/efx_13", "Effect/efx_14"};

}  // namespace

void PaiTaBullet::OnHit(MonsterCtr&, Vec2 contact) {
    AudioManager::Instance->PlayMusic("炮弹受击");
    const std::string_view look = kSplashes[Random::Range(0, static_cast<int>(kSplashes.size()))];
    auto& splash = NightPanelUI::Instance->ShowEffect(look, contact).Require<PaoEffAttack>();
    // The cast is null if the shooter is gone or is no PaoTaItem; Init then leaves the collider
    // off, and the splash is only a picture.
    splash.Init(shot_.damage, shot_.targetShare, dynamic_cast<PaoTaItem*>(shot_.shooter.Get()));
    PushObj();
}
