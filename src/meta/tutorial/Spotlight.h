#pragma once

#include "engine/scene/Component.h"

// Dims the screen but for one control, and points a hand at it.
class Spotlight : public Component {
public:
    // In canvas pixels.
    void Aim(const Rect& control);
    // Puts a panel beyond the hand, on the side that has more room.
    void PlaceBeside(Node& panel) const;

    void Bind(Binder& binder) override;

private:
    Handle<Node> Hole, Hand;
    float margin = 0;      // of light round the control
    float handLength = 0;  // kept clear for the hand
    float side_ = 1;       // 1 when the hand comes from above, -1 from below
};
