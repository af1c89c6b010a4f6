/*
 * Owns the running tweens and moves them on by one step per Step call. Add ties a tween to its
 * owner's present epoch, and a change of that epoch ends it without a search. Ended tweens leave
 * the list only after the walk, so indices hold.
 */
#include "engine/scene/Tweener.h"

#include <cmath>
#include <numbers>

#include "engine/scene/Clock.h"
#include "engine/scene/Guarded.h"
#include "engine/scene/Node.h"

namespace {

float Eased(Ease ease, float t) {
    constexpr float kOvershoot = 1.70158f;
    // OutBack at 0.5 gives about 1.09, beyond the target, and comes back to 1 at the end.
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
        case Ease::InOutSine: return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
        case Ease::OutBack: return 1 + left * left * (kOvershoot - (kOvershoot + 1) * left);
    }
    return t;
}

}  // namespace

Tween& Tweener::Add(Node& owner, float seconds, std::function<void(float)> apply) {
    // Held by pointer, so the reference survives growth of the list.
    Tween& tween = *tweens_.emplace_back(std::make_unique<Tween>());
    tween.owner_ = &owner;
    tween.epoch_ = owner.tweenEpoch_;
    tween.apply_ = std::move(apply);
    tween.steps_ = Clock::StepsIn(seconds);
    return tween;
}

void Tweener::Step() {
    // Tweens that a completion starts begin with the next step.
    for (size_t i = 0, count = tweens_.size(); i < count; ++i) {
        Tween& tween = *tweens_[i];
        if (Alive(tween) && (tween.realTime_ || !Clock::Paused())) Guarded(tween.owner_, [&] { Advance(tween); });
    }
    std::erase_if(tweens_, [](const auto& tween) { return !Alive(*tween); });
}

bool Tweener::Alive(const Tween& tween) {
    return !tween.done_ && tween.owner_ && tween.owner_->tweenEpoch_ == tween.epoch_;
}

void Tweener::Advance(Tween& tween) {
    if (++tween.elapsed_ <= 0) return;
    // The minus one keeps a pass's last step in that pass: with 10 steps, elapsed 10 is pass 0 at
    // share 1, and 11 is pass 1 at 0.1.
    const int pass = (tween.elapsed_ - 1) / tween.steps_;
    const int stepInPass = tween.elapsed_ - pass * tween.steps_;
    const float share = static_cast<float>(stepInPass) / tween.steps_;
    tween.done_ = stepInPass == tween.steps_ && pass + 1 == tween.passes_;
    // Elapsed steps are counted even when skipped here, and the last step is always applied, so
    // the end value is exact.
    if (tween.idle_ && !tween.done_ && !Clock::IdleStep()) return;
    tween.apply_(Eased(tween.ease_, tween.yoyo_ && pass % 2 == 1 ? 1 - share : share));
    if (tween.done_ && tween.complete_) tween.complete_();
}
