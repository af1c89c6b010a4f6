#include "night_defence/monsters/MonsterCtr.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/physics/Collider.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Motion.h"
#include "night_defence/defenders/BattleItem.h"
#include "night_defence/monsters/MonsterAttack.h"
#include "night_defence/shop/MarKetHp.h"

namespace {

// Pixels, and seconds.
constexpr float kBounce = 30;
constexpr float kKnockBack = 80;
constexpr float kRecoilTime = 1;

// World units. A monster that gets this far is lost, and must not hold up its wave.
constexpr float kFieldTop = 900;
constexpr float kFieldLeft = -700;
constexpr float kLostDamage = 1000;

constexpr float kStride = 0.1f;  // world units for each frame of the walk
constexpr int kWalkFrames = 4;

}  // namespace

void MonsterCtr::LateUpdate() {
    if (Clock::Paused()) return;
    Gait->playing = !frozen_ && !stunned_;
    if (emState == EM_MonsterState::Default || recoiling_) return;

    // A touch that outlasts the recoil never begins afresh, as when a defender is put down on top of the monster.
    if (Node* target = TouchedTarget()) return Strike(*target);
    Move();
}

void MonsterCtr::Move() {
    const Vec2 from = Position();
    const Vec2 to = from + Heading(from) * mMoveSpeed * Clock::Delta();
    GetNode().SetWorldPosition(to);
    ShowStep(to - from);
    if (to.y > kFieldTop || to.x < kFieldLeft) Hert(kLostDamage);
}

void MonsterCtr::ShowStep(Vec2 step) {
    walked_ += glm::length(step);
    Figure->SetFrame(static_cast<int>(walked_ / kStride) % kWalkFrames);
    if (step.x != 0) Figure->GetNode().SetScale({step.x < 0 ? -1 : 1, 1});
}

// Straight down at full speed; towards something, the slower the nearer it is.
Vec2 MonsterCtr::Heading(Vec2 from) {
    if (emState == EM_MonsterState::attack) {
        if (const Node* target = Range->Target()) return target->WorldPosition() - from;
        emState = EM_MonsterState::down;
    }
    const Vec2 shop = MarKetHp::Instance->GetNode().WorldPosition();
    return from.y > shop.y ? Vec2{0, -1} : shop - from;
}

void MonsterCtr::OnTriggerEnter(Collider& other) {
    if (other.Tag() != kShopTag && other.Tag() != kDefenderTag) return;
    touching_.emplace_back(&other.GetNode());
    Strike(other.GetNode());
}

void MonsterCtr::OnTriggerExit(Collider& other) {
    std::erase_if(touching_, [&](const Node* touched) { return !touched || touched == &other.GetNode(); });
}

Node* MonsterCtr::TouchedTarget() const {
    for (Node* touched : touching_) {
        if (touched) return touched;
    }
    return nullptr;
}

void MonsterCtr::Strike(Node& target) {
    const Vec2 way = target.WorldPosition() - Position();
    const float distance = glm::length(way);
    Recoil(distance > 0.00001f ? -way / distance * kBounce : Vec2{}, kRecoilTime, EM_MonsterState::attack);

    if (target.tag == kShopTag) {
        target.Require<MarKetHp>().Set_Hp(static_cast<int>(mAttack));
    } else {
        target.Require<BattleItem>().OnStruck(mAttack);
    }
}

void MonsterCtr::KnockBack() {
    Shove({0, kKnockBack}, kRecoilTime);
}

void MonsterCtr::Shove(Vec2 offset, float seconds) {
    // Never off the top of the screen, where nothing could reach it.
    offset.y = std::min(offset.y, std::max(0.f, kCanvasSize.y / 2 - GetNode().CanvasPosition().y));
    Recoil(offset, seconds, EM_MonsterState::down);
}

void MonsterCtr::Recoil(Vec2 offset, float seconds, EM_MonsterState next) {
    Node& node = GetNode();
    emState = EM_MonsterState::Default;
    recoiling_ = true;
    node.KillTweens();
    Tween::Move(node, node.LocalPosition() + offset, seconds).OnComplete([this, next] {
        recoiling_ = false;
        Resume(next);
    });
}
