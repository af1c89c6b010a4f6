#pragma once

#include <functional>

#include "engine/base/Colour.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Handle.h"

class Graphic;
class Node;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InOutSine, OutBack };

// A change over game time, eased OutQuad unless told otherwise. It starts from the value at the call, runs on while its
// node is hidden, and ends without completing when the node is destroyed or pooled, or by Node::KillTweens.
//
//     Tween::Scale(caption, 1.2f, 0.5f).Yoyo(Tween::kForever);
class Tween {
public:
    static constexpr int kForever = -1;

    // Local pixels.
    static Tween& Move(Node& node, Vec2 to, float seconds);
    static Tween& MoveX(Node& node, float to, float seconds);
    static Tween& MoveY(Node& node, float to, float seconds);
    static Tween& MoveInWorld(Node& node, Vec2 to, float seconds);
    static Tween& Scale(Node& node, float to, float seconds);
    static Tween& Rotate(Node& node, float degrees, float seconds);
    // The opacity of the whole subtree.
    static Tween& Fade(Node& node, float to, float seconds);
    // A hit: glows, and cools again.
    static Tween& Flash(Node& node, float seconds = 0.15f);
    static Tween& Tint(Graphic& graphic, Colour to, float seconds);
    static Tween& Alpha(Graphic& graphic, float to, float seconds);
    // Calls `apply` with the eased share, from 0 to 1.
    static Tween& Run(Node& owner, float seconds, std::function<void(float)> apply);

    Tween& Eased(Ease ease);
    Tween& Loops(int passes);
    // Every second pass runs backwards.
    Tween& Yoyo(int passes);
    Tween& Delay(float seconds);
    Tween& RealTime();
    // For a change that only decorates and goes on while its screen is shown, as a caption that pulses: it is applied
    // at the pace of idle movement (Clock::kIdleStepsPerChange), and keeps its tempo.
    Tween& Idle();
    Tween& OnComplete(std::function<void()> action);

private:
    friend class Tweener;

    Handle<Node> owner_;
    unsigned epoch_ = 0;
    std::function<void(float)> apply_;
    std::function<void()> complete_;
    int steps_ = 1, elapsed_ = 0, passes_ = 1;
    Ease ease_ = Ease::OutQuad;
    bool yoyo_ = false, realTime_ = false, idle_ = false, done_ = false;
};
