#pragma once

#include <string_view>
#include <vector>

#include "engine/draw/PaintOrder.h"
#include "engine/scene/Node.h"
#include "engine/widgets/InputField.h"

// Who takes a tap where, as the scene stands now.
class TapMap {
public:
    TapMap();

    Node* At(Vec2 point) const;
    // Every shown node that takes taps, back to front.
    const std::vector<PlacedNode>& Takers() const { return takers_; }
    static bool TakesTaps(const Node& node);

private:
    std::vector<PlacedNode> takers_;
};

// Brings one pointer, mouse or finger, and the keyboard to the nodes. Positions are canvas pixels.
class Input {
public:
    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release(Vec2 position);
    // The press ends without a tap.
    void Cancel();
    void Wheel(Vec2 position, float notches);

    void Focus(InputField* field);
    InputField* Focused() const { return focused_; }

private:
    void EndPress();
    void TryBeginDrag(const PointerEvent& sincePress);

    ShownHandle<Node> pressed_;
    ShownHandle<Component> dragged_;
    ShownHandle<InputField> focused_;
    Vec2 pressedAt_{}, lastAt_{};
    bool tapping_ = false;
};
