#include "engine/input/Input.h"

#include <algorithm>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/Game.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Guarded.h"

namespace {

constexpr float kDragThreshold = 24;

template <class Event>
void Tell(const ShownHandle<Node>& node, const Event& event) {
    for (size_t i = 0; node && i < node->Components().size(); ++i) {
        Component& component = *node->Components()[i];
        Guarded(node, [&] { event(component); });
    }
}

template <class Wants>
Component* NearestThat(const Node* node, const Wants& wants) {
    for (; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            if (wants(*component)) return component.get();
        }
    }
    return nullptr;
}

const Node* WindowOf(const Node* node) {
    while (node && !node->blocks) node = node->Parent();
    return node;
}

bool Settling(const Node* window) {
    return window && Clock::RealSteps() - window->ShownSince() < Clock::StepsIn(Input::kWindowSettleSeconds);
}

bool Contains(const PlacedNode& placed, Vec2 point) {
    const auto& [node, look] = placed;
    const Rect area = Rect::Around(look.transform.position, glm::abs(node->Size() * look.transform.scale));
    return area.Contains(point) && look.clip.Contains(point);
}

// Only its reach lies there, not what it draws. What a walker draws is round, as a bag is, so the corners of its
// picture's rectangle, where nothing of it shows, are reach too.
bool MerelyReaches(const Node& node, Vec2 point) {
    if (!node.drawnPart) return false;
    const Rect drawn = node.drawnPart->CanvasRect();
    const Vec2 across = (point - drawn.Centre()) / (drawn.Size() / 2.f);
    return glm::dot(across, across) > 1;
}

bool IsControl(const Node& node) {
    return std::ranges::any_of(node.Components(), [](const auto& part) { return part->TakesTaps(); });
}

bool IsLiveControl(const Node& node) {
    return std::ranges::any_of(node.Components(),
                               [](const auto& part) { return part->TakesTaps() && part->Responds(); });
}

}  // namespace

TapMap::TapMap() : takers_(TapOrder(Game::Current().Root())) {
    std::erase_if(takers_, [](const PlacedNode& placed) { return !TakesTaps(*placed.node); });
}

bool TapMap::TakesTaps(const Node& node) {
    return node.blocks || node.tapsFor || IsControl(node);
}

Node* TapMap::At(Vec2 point) const {
    Node* reaching = nullptr;
    for (auto placed = takers_.rbegin(); placed != takers_.rend(); ++placed) {
        if (!Contains(*placed, point)) continue;
        Node* node = placed->node->tapsFor ? placed->node->tapsFor : placed->node;
        if (!reaching && MerelyReaches(*node, point)) {
            reaching = node;
        } else {
            // Beneath a reach, only a control that responds takes the tap: a disabled one, the shop floor or a window's
            // backing does not.
            return !reaching || IsLiveControl(*node) ? node : reaching;
        }
    }
    return reaching;
}

// A control that walks never covers another: a bag that walks under the finger between the press on a shelf and the
// release takes nothing from it.
bool TapMap::Covers(const Node& node, Vec2 point) const {
    for (auto placed = takers_.rbegin(); placed != takers_.rend(); ++placed) {
        if (placed->node == &node || placed->node->tapsFor == &node) return false;
        if (Contains(*placed, point) && !placed->node->drawnPart) return true;
    }
    return false;
}

bool Input::Heeds(Vec2 position) {
    return !Settling(WindowOf(TapMap().At(position)));
}

bool Input::CoveredSincePress(Vec2 position) const {
    return CoveredSincePress(TapMap().At(position));
}

bool Input::CoveredSincePress(const Node* under) const {
    const Node* window = WindowOf(under);
    return window && window->ShownSince() > pressStep_;
}

void Input::Press(Vec2 position) {
    Abandon();
    Node* under = TapMap().At(position);
    pressed_ = Settling(WindowOf(under)) ? nullptr : under;
    pressStep_ = touchStep_ = Clock::RealSteps();
    down_ = true;
    pressedAt_ = lastAt_ = position;
    tapping_ = true;
    if (focused_ && &focused_->GetNode() != pressed_.Get()) Focus(nullptr);
    Tell(pressed_, [&](Component& component) { component.OnPointerDown({position, {}}); });
}

void Input::Move(Vec2 position) {
    const PointerEvent event{position, position - std::exchange(lastAt_, position)};
    // Windows appear only between steps, so once a step will do.
    if ((pressed_ || dragged_) && std::exchange(coverCheckedAt_, Clock::RealSteps()) != Clock::RealSteps() &&
        CoveredSincePress(position)) {
        return Abandon();
    }
    const bool travelled = glm::length(position - pressedAt_) > kDragThreshold;
    if (pressed_ && !dragged_ && travelled) TryBeginDrag({position, position - pressedAt_});
    if (dragged_) {
        Guarded(&dragged_->GetNode(), [&] { dragged_->OnDrag(event); });
    } else if (pressed_ && travelled && !pressed_->CanvasRect().Contains(position)) {
        EndPress();
    }
}

void Input::TryBeginDrag(const PointerEvent& sincePress) {
    dragged_ = NearestThat(pressed_, [&](const Component& component) { return component.WantsDrag(sincePress); });
    if (!dragged_) return;
    EndPress();
    if (dragged_) Guarded(&dragged_->GetNode(), [&] { dragged_->OnBeginDrag(sincePress); });
}

void Input::Release(Vec2 position) {
    if (position != lastAt_) Move(position);
    const ShownHandle<Node> tapped = tapping_ ? pressed_ : nullptr;
    Cancel();
    if (!tapped) return;
    // One map for both questions: building it walks the whole scene.
    const TapMap map;
    if (CoveredSincePress(map.At(position))) return;
    // Something else may have come over it. A control that walked away still counts.
    if (tapped->CanvasRect().Contains(position) && map.Covers(*tapped, position)) return;
    Tell(tapped, [](Component& component) { component.OnTap(); });
}

void Input::Cancel() {
    if (std::exchange(down_, false)) touchStep_ = Clock::RealSteps();
    Abandon();
}

void Input::Abandon() {
    EndPress();
    pressed_ = nullptr;
    if (Component* dragged = std::exchange(dragged_, nullptr)) {
        Guarded(&dragged->GetNode(), [&] { dragged->OnEndDrag({lastAt_, {}}); });
    }
}

void Input::EndPress() {
    if (std::exchange(tapping_, false)) Tell(pressed_, [](Component& component) { component.OnPointerUp(); });
}

void Input::Wheel(Vec2 position, float notches) {
    Node* under = TapMap().At(position);
    Guarded(under, [&] { NearestThat(under, [notches](Component& component) { return component.OnWheel(notches); }); });
}

void Input::Focus(InputField* field) {
    if (focused_) focused_->ShowFocus(false);
    focused_ = field;
    if (focused_) focused_->ShowFocus(true);
}
