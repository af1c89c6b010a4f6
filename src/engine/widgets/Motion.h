#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

// Idle movement and entrances. They exist only in the drawing: positions, triggers and taps are not affected.
class Motion : public Component {
public:
    // Stands still while false; for a figure that stops walking.
    bool playing = true;
    float period = 1;

    void Bind(Binder& binder) override;
    void OnEnable() override;
    void Decorate(Look& look) const override;
    // Shows it as it stands once its entrance is over, from now until it is next shown.
    void SkipEntrance();

private:
    enum class Entrance { None, Pop, Fade, Rise };

    Vec2 drift{};                     // pixels to either side
    float bob = 0;                    // pixels, two hops a period
    float sway = 0, spin = 0;         // degrees to either side; degrees a period
    float pulse = 0, flicker = 0;     // shares of the scale and of the opacity
    Entrance enter = Entrance::None;  // at each showing, in real time
    bool realTime = false;
    float phase_ = 0;
    std::int64_t shownAt_ = 0;
};
