/*
 * Adjusts the look of a node at drawing time, first by its entrance and then by its idle movement.
 * Both are computed from clock steps, so nothing is advanced between drawings.
 */
#include "engine/widgets/Motion.h"

#include <cmath>
#include <numbers>

#include "engine/base/Random.h"
#include "engine/draw/Look.h"
#include "engine/layout/Binder.h"
#include "engine/scene/Clock.h"

namespace {

constexpr float kEntranceSeconds = 0.15f;
constexpr float kTurn = 2 * std::numbers::pi_v<float>;

}  // namespace

void Motion::Bind(Binder& binder) {
    BIND(period, drift, bob, sway, spin, pulse, flicker, realTime, playing);
    binder.Choice(enter, "enter", {"none", "pop", "fade", "rise"});
    if (period <= 0) binder.Fail("the period must be above 0");
}

void Motion::OnEnable() {
    shownAt_ = Clock::RealSteps();
    // A crowd must not march in step.
    const Vec2 place = GetNode().LocalTransform().position;
    // The phase is a share of a period, mixed from time and place so that neighbours shown in the
    // same step differ.
    phase_ = RandomGenerator(shownAt_ + std::lround(place.x * 7 + place.y * 131)).Range(0.f, 1.f);
}

void Motion::SkipEntrance() {
    shownAt_ = Clock::RealSteps() - Clock::StepsIn(kEntranceSeconds);
}

void Motion::Decorate(Look& look) const {
    Transform& at = look.transform;
    const float entered = (Clock::RealSteps() - shownAt_) * Clock::kStep / kEntranceSeconds;
    if (enter != Entrance::None && entered < 1) {
        // The entrance slows towards its end. Halfway through, left is 0.25: opacity is at 0.75, a
        // pop at 0.97 of its scale, and a rise 20 pixels below its place.
        const float left = (1 - entered) * (1 - entered);
        look.opacity *= 1 - left;
        if (enter == Entrance::Pop) at.scale *= 1 - 0.12f * left;
        if (enter == Entrance::Rise) at.position.y -= 80 * left;
    }
    if (!playing) return;

    const double periods = static_cast<double>(Clock::IdleSteps(realTime)) * Clock::kStep / period + phase_;
    const auto wave = [periods](double speed) { return static_cast<float>(std::sin(periods * speed * kTurn)); };
    const float swing = wave(1);
    // A figure mirrored by a negative x scale drifts mirrored, while the absolute y scale keeps
    // its hops upward.
    at.position += (drift * swing + Vec2(0, bob * std::abs(swing))) * Vec2(at.scale.x, std::abs(at.scale.y));
    at.rotation += sway * swing + static_cast<float>(std::fmod(spin * periods, 360));
    at.scale *= 1 + pulse * swing;
    // The bracket stays between 0 and 1, so opacity never drops below 1 - flicker of what it was.
    if (flicker > 0) look.opacity *= 1 - flicker * (0.5f + 0.35f * swing + 0.15f * wave(3.7));
}
