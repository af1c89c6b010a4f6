#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "engine/scene/Component.h"

// Windows that open on their own, such as a day's event, never come over one that the player has open, nor under a
// finger: a tap aimed at the player's window or the shop floor would land on the newcomer, which ignores it while it
// settles. They wait, in the order offered, and each opens once no window is shown, nothing holds the pause, no press
// is down or has begun or ended for kTouchCalmSeconds, and the player has had kWindowCalmSeconds of the day with no
// window, so that those that waited come one at a time and not in a burst. Waiting holds no pause of its own, so the
// clock goes on as the player's windows let it.
class WindowQueue : public Component {
public:
    static inline Handle<WindowQueue> Instance;
    static constexpr float kTouchCalmSeconds = 0.5f, kWindowCalmSeconds = 1.5f;

    // Before anything wakes, because a day whose events are due at its first second offers them as it opens.
    void Bind(Binder&) override { Instance = this; }
    void LateUpdate() override;

    // Runs `open`, which shows a window, at once when that is so and none waits, and otherwise as soon as it is. It is
    // forgotten if `owner` is hidden first.
    static void Offer(Component& owner, std::function<void()> open);
    // As Offer, but waits only for the finger: a window of the night, such as the buff cards or the revive, comes over
    // whatever is shown and at once after another, since holding it for a calm of the day would hold the night back.
    static void OfferAwayFromFinger(Component& owner, std::function<void()> open);
    // Forgets what `owner` offered and is still waiting, as the day's events at nightfall.
    static void Withdraw(const Component& owner);

private:
    struct Waiting {
        Handle<Component> owner;
        std::function<void()> open;
    };

    bool Calm() const;
    static bool FingerCalm();

    std::vector<Waiting> waiting_, waitingForFinger_;
    std::int64_t windowSeenAt_ = std::numeric_limits<std::int64_t>::min() / 2;  // the last real step with a window
};
