/*
 * Carries a component through waking, enabling and disabling, and keeps its routines and its hold
 * on the pause. Node changes the shown state first and calls in here afterwards, where Enable and
 * Disable compare that state with the component's own flags. A flag is set before its callback
 * runs, so a callback that switches nodes again does not run twice for one showing.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Guarded.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace {

// Both arguments are taken by value, so they live in the coroutine until the wait is over.
Routine WaitThen(Wait wait, std::function<void()> action) {
    co_await wait;
    action();
}

}  // namespace

void Component::SetActive(bool active) {
    node_->SetActive(active);
}

bool Component::IsShown() const {
    return node_->IsShown();
}

const std::shared_ptr<Lifetime>& Component::Life() const {
    return node_->Life();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!IsShown()) return {};
    std::erase_if(routines_, [](const RoutineHandle& handle) { return !handle.Running(); });
    const auto task = std::make_shared<RoutineTask>(std::move(routine), *node_);
    // Listed before it runs, because its first lines may already hide this node.
    routines_.emplace_back(task);
    Scheduler::Begin(task);
    return RoutineHandle(task);
}

RoutineHandle Component::After(float seconds, std::function<void()> action) {
    return StartRoutine(WaitThen(Seconds(seconds), std::move(action)));
}

RoutineHandle Component::AfterReal(float seconds, std::function<void()> action) {
    return StartRoutine(WaitThen(RealSeconds(seconds), std::move(action)));
}

void Component::StopAllRoutines() {
    for (RoutineHandle& routine : std::exchange(routines_, {})) routine.Stop();
}

void Component::HoldPause() {
    if (IsShown() && !std::exchange(holdsPause_, true)) ++Scene::Current().pauseHolds_;
}

void Component::ReleasePause() {
    // Does not ask whether the node is shown, because a node being hidden is already marked so
    // when it lets go of the pause.
    if (std::exchange(holdsPause_, false)) --Scene::Current().pauseHolds_;
}

void Component::Wake() {
    if (!std::exchange(awake_, true)) Guarded(node_, [this] { Awake(); });
}

void Component::Enable() {
    if (IsShown()) Wake();
    // Asked again, because Awake may have hidden the node.
    if (!IsShown() || std::exchange(enabled_, true)) return;
    if (NeedsSteps() && !std::exchange(listed_, true)) Scene::Current().running_.push_back(this);
    Guarded(node_, [this] { OnEnable(); });
}

void Component::Disable() {
    if (!IsShown() && std::exchange(enabled_, false)) Guarded(node_, [this] { OnDisable(); });
}
