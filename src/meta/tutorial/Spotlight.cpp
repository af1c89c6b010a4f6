#include "meta/tutorial/Spotlight.h"

#include "engine/layout/Binder.h"
#include "engine/scene/Tween.h"

namespace {

constexpr float kHighestWithRoomAbove = 250;
// The light closes in from this much wider, which draws the eye.
constexpr float kOpening = 360, kClosingSeconds = 0.22f;
constexpr float kFingertipOverlap = 22;

}  // namespace

void Spotlight::Bind(Binder& binder) {
    BIND(Hole, Hand, margin, handLength);
}

void Spotlight::Aim(const Rect& control) {
    const Vec2 size = control.Size() + 2 * margin;
    Hole->SetCanvasPosition(control.Centre());
    Hole->SetSize(size + kOpening);
    Tween::Run(*Hole, kClosingSeconds, [this, size](float share) {
        Hole->SetSize(size + kOpening * (1 - share));
    }).RealTime();

    const bool fromAbove = control.high.y < kHighestWithRoomAbove;
    side_ = fromAbove ? 1 : -1;
    const float edge = fromAbove ? control.high.y : control.low.y;
    Hand->SetCanvasPosition({control.Centre().x, edge - side_ * kFingertipOverlap});
    Hand->SetScale({1, side_});
}

void Spotlight::PlaceBeside(Node& panel) const {
    panel.SetLocalY(Hand->LocalPosition().y + side_ * (handLength + panel.Size().y / 2));
}
