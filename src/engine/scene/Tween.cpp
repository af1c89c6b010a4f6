/*
 * Builds tweens and records their settings; Tweener does the stepping. The static makers capture
 * the present value and pass Run a function that sets the value for a given share. The reference
 * they return is to a tween that Tweener owns and drops when it ends, so settings are chained at
 * once and the reference is not kept.
 */
#include "engine/scene/Tween.h"

#include <cmath>

#include <glm/common.hpp>

#include "engine/Game.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tweener.h"
#include "engine/widgets/Graphic.h"

namespace {

template <class Value, class Setter>
Tween& Between(Node& node, Value from, Value to, float seconds, Setter set) {
    // From 10 to 20, a share of 0.25 sets 12.5. OutBack gives shares above 1, which carry the
    // value past its target for a while.
    return Tween::Run(node, seconds, [=](float share) { set(glm::mix(from, to, share)); });
}

}  // namespace

Tween& Tween::Run(Node& owner, float seconds, std::function<void(float)> apply) {
    return Game::Current().Own<Tweener>().Add(owner, seconds, std::move(apply));
}

Tween& Tween::Move(Node& node, Vec2 to, float seconds) {
    return Between(node, node.LocalPosition(), to, seconds, [&node](Vec2 at) { node.SetLocalPosition(at); });
}

Tween& Tween::MoveX(Node& node, float to, float seconds) {
    return Between(node, node.LocalPosition().x, to, seconds, [&node](float x) { node.SetLocalX(x); });
}

Tween& Tween::MoveY(Node& node, float to, float seconds) {
    return Between(node, node.LocalPosition().y, to, seconds, [&node](float y) { node.SetLocalY(y); });
}

Tween& Tween::MoveInWorld(Node& node, Vec2 to, float seconds) {
    return Between(node, node.WorldPosition(), to, seconds, [&node](Vec2 at) { node.SetWorldPosition(at); });
}

Tween& Tween::Scale(Node& node, float to, float seconds) {
    return Between(node, node.Scale(), Vec2(to), seconds, [&node](Vec2 scale) { node.SetScale(scale); });
}

Tween& Tween::Rotate(Node& node, float degrees, float seconds) {
    return Between(node, node.Rotation(), degrees, seconds, [&node](float angle) { node.SetRotation(angle); });
}

Tween& Tween::Fade(Node& node, float to, float seconds) {
    return Between(node, node.opacity, to, seconds, [&node](float opacity) { node.opacity = opacity; });
}

Tween& Tween::Flash(Node& node, float seconds) {
    // The glow is first set at the tween's first step, not here. With InQuad it fades slowly at
    // first: halfway through it is still 0.75.
    return Between(node, 1.f, 0.f, seconds, [&node](float glow) { node.glow = glow; }).Eased(Ease::InQuad);
}

Tween& Tween::Tint(Graphic& graphic, Colour to, float seconds) {
    return Run(graphic.GetNode(), seconds, [&graphic, from = graphic.GetColour(), to](float share) {
        graphic.SetColour(Colour::Mix(from, to, share));
    });
}

Tween& Tween::Alpha(Graphic& graphic, float to, float seconds) {
    return Between(graphic.GetNode(), graphic.GetColour().a, to, seconds, [&graphic](float a) { graphic.SetAlpha(a); });
}

Tween& Tween::Eased(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::Loops(int passes) {
    // The tween ends when its count of finished passes equals this, so kForever, being negative,
    // is never reached.
    passes_ = passes;
    return *this;
}

Tween& Tween::Yoyo(int passes) {
    yoyo_ = true;
    // Passes are single trips: 2 goes there and back, and an odd number ends at the target.
    return Loops(passes);
}

Tween& Tween::Delay(float seconds) {
    // Steps below zero are counted up without applying anything: a delay of 30 steps makes the
    // 31st the first to show.
    elapsed_ = seconds > 0 ? -Clock::StepsIn(seconds) : 0;
    return *this;
}

Tween& Tween::RealTime() {
    realTime_ = true;
    return *this;
}

Tween& Tween::Idle() {
    idle_ = true;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
    complete_ = std::move(action);
    return *this;
}
