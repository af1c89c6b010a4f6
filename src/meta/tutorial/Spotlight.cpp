#include "meta/tutorial/Spotlight.h"

#include <algorithm>

#include "engine/layout/Binder.h"
#include "engine/scene/Tween.h"

namespace {

constexpr float kHighestWithRoomAbove = 250;
// The light closes in from this much wider, which draws the eye.
constexpr float kOpening = 360, kClosingSeconds = 0.22f;
constexpr float kFingertipOverlap = 22;
// How far a panel may be moved out, a step at a time, to keep it off the words.
constexpr float kPanelStep = 20;

bool Covers(const Rect& area, const std::vector<Rect>& words) {
    return std::ranges::any_of(words, [&](const Rect& word) { return !area.Within(word).Empty(); });
}

bool OnCanvas(const Rect& area) {
    return area.Within(Rect::Canvas()) == area;
}

}  // namespace

void Spotlight::Bind(Binder& binder) {
    BIND(Hole, Hand, margin, handLength);
}

void Spotlight::Aim(const Rect& control, const std::vector<Rect>& words) {
    const Vec2 size = control.Size() + 2 * margin;
    Hole->SetCanvasPosition(control.Centre());
    Hole->SetSize(size + kOpening);
    Tween::Run(*Hole, kClosingSeconds, [this, size](float share) {
        Hole->SetSize(size + kOpening * (1 - share));
    }).RealTime();

    // The words of the control itself are what it points at, and are not in the way.
    std::vector<Rect> around;
    for (const Rect& word : words) {
        if (word.Within(control) != word) around.push_back(word);
    }
    const float preferred = control.high.y < kHighestWithRoomAbove ? 1 : -1;
    for (const float side : {preferred, -preferred}) {
        PointFrom(control, side);
        if (OnCanvas(HandRect()) && !Covers(HandRect(), around)) return;
    }
    PointFrom(control, preferred);
}

void Spotlight::PointFrom(const Rect& control, float side) {
    side_ = side;
    const float edge = side > 0 ? control.high.y : control.low.y;
    Hand->SetCanvasPosition({control.Centre().x, edge - side_ * kFingertipOverlap});
    Hand->SetScale({1, side_});
}

Rect Spotlight::HandRect() const {
    Rect all{Hand->CanvasPosition(), Hand->CanvasPosition()};
    for (const Node* part : Hand->Children()) {
        const Rect rect = part->CanvasRect();
        all = {{std::min(all.low.x, rect.low.x), std::min(all.low.y, rect.low.y)},
               {std::max(all.high.x, rect.high.x), std::max(all.high.y, rect.high.y)}};
    }
    return all;
}

void Spotlight::PlaceBeside(Node& panel, const std::vector<Rect>& words) const {
    const float nearest = Hand->LocalPosition().y + side_ * (handLength + panel.Size().y / 2);
    for (float out = 0;; out += kPanelStep) {
        panel.SetLocalY(nearest + side_ * out);
        const Rect area = panel.CanvasRect();
        if (!OnCanvas(area)) break;
        if (!Covers(area, words)) return;
    }
    panel.SetLocalY(nearest);
}
