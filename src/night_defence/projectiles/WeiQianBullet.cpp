/*
 * Ends the punch by time and not by impact: OnHit never returns it to the pool, so it passes
 * through monsters until kFlightTime is over.
 */
#include "night_defence/projectiles/WeiQianBullet.h"

#include "core/audio/AudioManager.h"
#include "night_defence/monsters/MonsterCtr.h"

namespace {

constexpr float kFlightTime = 0.6f;

}  // namespace

void WeiQianBullet::OnEnable() {
    After(kFlightTime, [this] { PushObj(); });
}

void WeiQianBullet::OnHit(MonsterCtr& monster, Vec2) {
    AudioManager::Instance->PlayMusic("弓箭受击");
    monster.Hert(shot_.damage);
    if (Is_repel && monster.Alive()) monster.KnockBack();
}
