#pragma once

#include <functional>

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

// Scrolls its first child by drag, wheel and inertia, in real time.
class ScrollView : public Component {
public:
    // Pixels from the top, or from the left when it is horizontal.
    float Offset() const { return offset_; }
    float MaxOffset() const;
    void SetOffset(float offset);
    void ScrollToStart() { SetOffset(0); }
    void ScrollToEnd() { SetOffset(MaxOffset()); }
    // Scrolls as little as brings the descendant into view.
    void Reveal(const Node& descendant);
    void OnScroll(std::function<void()> handler) { scrolled_.Add(std::move(handler)); }

    void Bind(Binder& binder) override;
    void Update() override;
    void OnDisable() override;
    bool TakesTaps() const override { return true; }
    void OnPointerDown(const PointerEvent&) override { velocity_ = 0; }
    bool WantsDrag(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { dragging_ = false; }
    bool OnWheel(float notches) override;
    void OnResized() override { OnChildrenChanged(); }
    void OnChildrenChanged() override;
    void Arrange() override { MoveTo(offset_); }
    void Draw(DrawList& list, const Look& look) const override;

private:
    int Axis() const { return horizontal ? 0 : 1; }
    void MoveTo(float offset);

    bool horizontal = false, dragging_ = false;
    float offset_ = 0, velocity_ = 0, offsetLastStep_ = 0;
    Signal<> scrolled_;
    bool bound_ = false;  // its children come first, and must not be arranged by the default settings
};
