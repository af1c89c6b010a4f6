/*
 * Moves the first child by changing its anchor along one axis. Drag, wheel, glide, code and layout
 * passes all end in MoveTo, which clamps the offset and fires the scroll handlers if it changed.
 * While a drag lasts, Update measures its speed once a step; after the release it uses that speed
 * to glide on.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/DrawList.h"
#include "engine/layout/Binder.h"
#include "engine/scene/Scene.h"

namespace {

constexpr float kPixelsPerNotch = 140;
constexpr float kGlideKeptEachStep = 0.94f;
constexpr float kSlowestGlide = 0.5f;
constexpr float kThumbWidth = 6;

}  // namespace

void ScrollView::Bind(Binder& binder) {
    BIND(horizontal);
    if (GetNode().ChildCount() == 0) binder.Fail("a scroll view needs a child to scroll");
    GetNode().clips = true;
    bound_ = true;
    OnChildrenChanged();
}

float ScrollView::MaxOffset() const {
    // Sizes may be out of date until pending layout is settled, and the range depends on both of
    // them.
    Scene::Current().SettleLayout();
    return std::max(0.f, GetNode().Child(0).Size()[Axis()] - GetNode().Size()[Axis()]);
}

void ScrollView::SetOffset(float offset) {
    // A jump made by code or wheel ends the glide; MoveTo leaves it running, as Update and Arrange
    // need.
    velocity_ = 0;
    MoveTo(offset);
}

void ScrollView::MoveTo(float offset) {
    offset = std::clamp(offset, 0.f, MaxOffset());
    Node& content = GetNode().Child(0);
    // Content that sizes itself must keep doing so, so its anchor kind is carried over.
    const bool fits = content.GetAnchor(Axis()).size == Anchor::Size::Content;
    Anchor anchor{.size = fits ? Anchor::Size::Content : Anchor::Size::Fixed};
    (horizontal ? anchor.low : anchor.high) = -offset;
    content.SetAnchor(Axis(), anchor);
    // The offset is stored before the handlers run, so they read the new one.
    if (std::exchange(offset_, offset) != offset) scrolled_.Fire();
}

void ScrollView::Reveal(const Node& descendant) {
    const Rect view = GetNode().CanvasRect(), wanted = descendant.CanvasRect();
    // In a vertical view from 0 to 100, a descendant from -30 to 20 gives a `before` of 30, and
    // the offset grows by 30.
    const float beyond = std::max(0.f, wanted.high[Axis()] - view.high[Axis()]);
    const float before = std::max(0.f, view.low[Axis()] - wanted.low[Axis()]);
    SetOffset(offset_ + (horizontal ? beyond - before : before - beyond));
}

void ScrollView::Update() {
    if (dragging_) {
        // Each step averages the old speed with the latest movement, so holding the pointer still
        // before the release lets the glide die away.
        velocity_ = std::lerp(velocity_, offset_ - std::exchange(offsetLastStep_, offset_), 0.5f);
    } else if (std::abs(velocity_) > kSlowestGlide) {
        MoveTo(offset_ + velocity_);
        // A glide of 10 pixels a step falls below the slowest speed after 49 steps.
        velocity_ *= kGlideKeptEachStep;
    }
}

void ScrollView::OnDisable() {
    dragging_ = false;
    velocity_ = 0;
}

bool ScrollView::WantsDrag(const PointerEvent& event) const {
    // A drag mostly across the scrolling axis is declined.
    return MaxOffset() > 0 && std::abs(event.delta[Axis()]) >= std::abs(event.delta[1 - Axis()]);
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    dragging_ = true;
    velocity_ = 0;
    offsetLastStep_ = offset_;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    MoveTo(offset_ + (horizontal ? -event.delta.x : event.delta.y));
}

bool ScrollView::OnWheel(float notches) {
    SetOffset(offset_ - notches * kPixelsPerNotch);
    return MaxOffset() > 0;
}

void ScrollView::OnChildrenChanged() {
    if (bound_) Scene::Current().RequestArrange(*this);
}

void ScrollView::Draw(DrawList& list, const Look& look) const {
    const float range = MaxOffset();
    if (range < 1) return;
    // A thin thumb just outside the edge says that there is more.
    const Vec2 size = GetNode().Size();
    // A track of 400 with a range of 1200 gives a thumb of 400 * 400 / 1600 = 100. It travels from
    // -150 to 150 about the centre, negated when vertical so that offset 0 is at the top.
    const float track = size[Axis()], length = std::max(40.f, track * track / (track + range));
    const float along = (track - length) * (offset_ / range - 0.5f);
    const Rect thumb = horizontal ? Rect::Around({along, -(size.y + kThumbWidth) / 2}, {length, kThumbWidth})
                                  : Rect::Around({(size.x + kThumbWidth) / 2, -along}, {kThumbWidth, length});
    list.Add({.colour = Colour::Named("quiet").WithAlpha(0.5f)}, thumb, look);
}
