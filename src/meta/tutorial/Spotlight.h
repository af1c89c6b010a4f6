#pragma once

#include <vector>

#include "engine/scene/Component.h"

// Dims the screen but for one control, and points a hand at it. The hand and the words beside it keep clear of the
// words around the control where they can, so that neither hides what the player is shown.
class Spotlight : public Component {
public:
    // In canvas pixels. The words are the boxes of the texts around the control.
    void Aim(const Rect& control, const std::vector<Rect>& words = {});
    // Puts a panel beyond the hand, on the side that has more room, and further out if that keeps it off the words.
    void PlaceBeside(Node& panel, const std::vector<Rect>& words = {}) const;

    void Bind(Binder& binder) override;

private:
    void PointFrom(const Rect& control, float side);
    Rect HandRect() const;

    Handle<Node> Hole, Hand;
    float margin = 0;      // of light round the control
    float handLength = 0;  // kept clear for the hand
    float side_ = 1;       // 1 when the hand comes from above, -1 from below
};
