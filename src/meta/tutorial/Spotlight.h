#pragma once

#include "engine/scene/Component.h"

// Dims the screen but for one area, and points a hand at the control in it.
class Spotlight : public Component {
public:
    // Both in canvas pixels.
    void Aim(const Rect& control, const Rect& lit);
    // Puts a panel beyond the hand, on the side that has more room.
    void PlaceBeside(Node& panel) const;

    void Bind(Binder& binder) override;

private:
    Handle<Node> Hole, Hand;
    float margin = 0;      // of light round the area
    float handLength = 0;  // kept clear for the hand
    float side_ = 1;       // 1 when the hand comes from above, -1 from below
    float clearFrom_ = 0;  // the height at which light and hand end
};
