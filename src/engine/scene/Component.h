#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

class Binder;
class Collider;
class DrawList;
class Node;
struct Look;

struct PointerEvent {
    Vec2 position;  // canvas pixels
    Vec2 delta;     // since the last event; since the press for WantsDrag and OnBeginDrag
};

// Behaviour attached to a node. It lives exactly as long as its node.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    Node& GetNode() const { return *node_; }
    void SetActive(bool active);
    bool IsShown() const;
    const std::shared_ptr<Lifetime>& Life() const;

    // Runs at once up to its first wait, and ends when the node is hidden. Nothing starts on a hidden node.
    RoutineHandle StartRoutine(Routine routine);
    RoutineHandle After(float seconds, std::function<void()> action);
    RoutineHandle AfterReal(float seconds, std::function<void()> action);
    void StopAllRoutines();

    // Sets the time scale to 0 until this component releases it or is hidden; while hidden it does nothing. The game
    // runs when nobody holds the pause, so a dialog closed over a paused window leaves it paused.
    void HoldPause();
    void ReleasePause();

    // When the layout loads, shown or not: take nodes and settings from it (engine/layout/Binder.h).
    virtual void Bind(Binder&) {}
    // The first time the node is shown. All of a subtree wakes, parents first, before any of it gets OnEnable.
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Before the first Update.
    virtual void Start() {}
    // Every step while shown, also during a pause. Overrides must not call these two, which unsubscribe.
    virtual void Update() { updates_ = false; }
    virtual void LateUpdate() { lateUpdates_ = false; }
    virtual void OnDisable() {}
    // For shown components only.
    virtual void OnQuit() {}
    virtual void OnFocusLost() {}

    // For the components on a collider's own node. Hiding either side ends a touch without an exit.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    // The topmost shown node that takes taps gets the press; pictures and texts let it through.
    virtual bool TakesTaps() const { return false; }
    // False for a control that is disabled.
    virtual bool Responds() const { return true; }
    virtual void OnPointerDown(const PointerEvent&) {}
    // The press has ended: released, moved off the node, or turned into a drag.
    virtual void OnPointerUp() {}
    // Pressed and released on the node.
    virtual void OnTap() {}
    // A drag or a wheel turn goes to the pressed node or the nearest of its ancestors that wants it.
    virtual bool WantsDrag(const PointerEvent&) const { return false; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual bool OnWheel(float /*notches*/) { return false; }

    virtual void OnResized() {}
    // A child was added, removed, moved among its siblings, switched or resized.
    virtual void OnChildrenChanged() {}
    // Asked for with Scene::RequestArrange; runs before anyone next needs a position.
    virtual void Arrange() {}

    // Changes how the subtree is drawn, and nothing that a rule or a tap can see.
    virtual void Decorate(Look&) const {}
    virtual void Draw(DrawList&, const Look&) const {}

private:
    friend class Node;
    friend class Scene;
    bool NeedsSteps() const { return !started_ || updates_ || lateUpdates_; }
    void Wake();
    void Enable();
    void Disable();

    Node* node_ = nullptr;
    std::vector<RoutineHandle> routines_;
    bool awake_ = false, enabled_ = false, started_ = false, listed_ = false, holdsPause_ = false;
    bool updates_ = true, lateUpdates_ = true;
};
