#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

// Windows that open on their own, such as a day's event, never come over one that the player has open: a tap aimed at
// that one would land on the newcomer. They wait, in the order offered, and each opens once no window is shown and
// nothing holds the pause. Waiting holds no pause of its own, so the clock goes on as the player's windows let it.
class WindowQueue : public Component {
public:
    static inline Handle<WindowQueue> Instance;

    // Before anything wakes, because a day whose events are due at its first second offers them as it opens.
    void Bind(Binder&) override { Instance = this; }
    void LateUpdate() override;

    // Runs `open`, which shows a window, at once when no window is open and none waits, and otherwise as soon as that
    // is so. It is forgotten if `owner` is hidden first, as a day's events are at nightfall.
    static void Offer(Component& owner, std::function<void()> open);

private:
    struct Waiting {
        Handle<Component> owner;
        std::function<void()> open;
    };

    std::vector<Waiting> waiting_;
};
