#pragma once

#include <string_view>

#include "engine/scene/Node.h"

class Play;

// Taps as fast as an unhurried person does: twice a second.
class Finger {
public:
    static constexpr float kSecondsBetweenTaps = 0.5f;

    explicit Finger(Play& play) : play_(play) {}

    // False when it is hidden, covered or disabled, which is no failure: a window may open at any moment. The half
    // second passes either way.
    bool Tap(Node& node);
    bool Tap(const Node& window, std::string_view name);
    // Half a second without a tap.
    void Rest();

private:
    Play& play_;
};
