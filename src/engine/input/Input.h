#pragma once

#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/draw/PaintOrder.h"
#include "engine/scene/Node.h"
#include "engine/widgets/InputField.h"

// Who takes a tap where, as the scene stands now.
class TapMap {
public:
    TapMap();

    // The topmost taker there. One that reaches past what it draws yields that ground to a control beneath it.
    Node* At(Vec2 point) const;
    // Something that takes taps, other than a control that walks, lies over `node` at `point`.
    bool Covers(const Node& node, Vec2 point) const;
    // Every shown node that takes taps, back to front.
    const std::vector<PlacedNode>& Takers() const { return takers_; }
    static bool TakesTaps(const Node& node);

private:
    std::vector<PlacedNode> takers_;
};

// Brings one pointer, mouse or finger, and the keyboard to the nodes. Positions are canvas pixels.
//
// A window is a node that blocks taps, with all that lies on it. A press that began before a window appeared never
// acts on that window or on anything it covers, and a window ignores presses for its first quarter second of real
// time: a finger already on its way meant what was there before.
class Input {
public:
    static constexpr float kWindowSettleSeconds = 0.25f;

    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release(Vec2 position);
    // The press ends without a tap, and the finger counts as lifted.
    void Cancel();
    void Wheel(Vec2 position, float notches);
    // False while a press there would be ignored because the window under it has only just appeared.
    static bool Heeds(Vec2 position);
    // A finger or a button is down, whether or not the press still makes a tap.
    bool Down() const { return down_; }
    // The real step of the last press or release; far in the past before the first.
    std::int64_t LastTouchStep() const { return touchStep_; }

    void Focus(InputField* field);
    InputField* Focused() const { return focused_; }

private:
    // The press ends without a tap; the finger may still be down.
    void Abandon();
    void EndPress();
    void TryBeginDrag(const PointerEvent& sincePress);
    // A window that appeared after the press began lies over this point.
    bool CoveredSincePress(Vec2 position) const;
    // The same, for the node that takes taps there.
    bool CoveredSincePress(const Node* under) const;

    ShownHandle<Node> pressed_;
    ShownHandle<Component> dragged_;
    ShownHandle<InputField> focused_;
    Vec2 pressedAt_{}, lastAt_{};
    std::int64_t pressStep_ = 0, coverCheckedAt_ = -1;
    std::int64_t touchStep_ = std::numeric_limits<std::int64_t>::min() / 2;
    bool tapping_ = false, down_ = false;
};
