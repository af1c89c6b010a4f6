/*
 * Keeps the node tree, counts its steps, and calls components through flat lists instead of
 * walking the tree. Tick moves the clocks that Clock reads through the current scene. Update
 * starts enabled components before running their step callbacks. The running list holds plain
 * pointers, so entries must leave it before their nodes are freed.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>

#include "engine/Game.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Guarded.h"

Scene::Scene() : root_(std::make_unique<Node>("")) {
    root_->size_ = kCanvasSize;
    root_->active_ = root_->life_->shown = true;
}

Scene& Scene::Current() {
    return Game::Current().Own<Scene>();
}

void Scene::Clear() {
    root_->MarkDead();
    running_.clear();
    destroyed_.clear();
    root_->children_.clear();
}

void Scene::Tick(bool resuming) {
    ++realSteps_;
    if (!Paused() && !resuming) ++gameSteps_;
    // Idle counts stand still between multiples of kIdleStepsPerChange and then jump to the
    // present counts.
    if (realSteps_ % Clock::kIdleStepsPerChange == 0) {
        idleGameSteps_ = gameSteps_;
        idleRealSteps_ = realSteps_;
    }
}

// The list grows while it is walked, so these loops go by index.
void Scene::Update() {
    for (size_t i = 0; i < running_.size(); ++i) {
        Component& component = *running_[i];
        // The enabled test comes first, so a disabled component is not marked started and gets its
        // Start once enabled.
        if (!component.enabled_ || std::exchange(component.started_, true)) continue;
        Guarded(component.node_, [&] { component.Start(); });
    }
    RunStarted(&Component::updates_, &Component::Update);
}

void Scene::LateUpdate() {
    RunStarted(&Component::lateUpdates_, &Component::LateUpdate);
}

void Scene::RunStarted(bool Component::*subscribed, void (Component::*callback)()) {
    for (size_t i = 0; i < running_.size(); ++i) {
        Component& component = *running_[i];
        if (component.enabled_ && component.started_ && component.*subscribed) {
            Guarded(component.node_, [&] { (component.*callback)(); });
        }
    }
}

void Scene::Broadcast(void (Component::*event)()) {
    for (Component* component : root_->SubtreeComponents()) {
        if (component->enabled_) Guarded(component->node_, [&] { (component->*event)(); });
    }
}

void Scene::FreeDestroyed() {
    // This pass reads components that destroyed_ may own, so it must come before the clear.
    std::erase_if(running_, [](Component* component) {
        component->listed_ = component->enabled_ && component->NeedsSteps();
        return !component->listed_;
    });
    destroyed_.clear();
}

void Scene::RequestArrange(Component& arranger) {
    if (std::ranges::find(unarranged_, &arranger, &Handle<Component>::Get) == unarranged_.end()) {
        unarranged_.emplace_back(&arranger);
    }
}

void Scene::ArrangeAll() {
    arranging_ = true;
    while (!unarranged_.empty()) {
        const Handle<Component> next = unarranged_.back();
        // Taken off before Arrange runs, so a request made during it is queued again and served by
        // this loop.
        unarranged_.pop_back();
        if (next) Guarded(next->node_, [&] { next->Arrange(); });
    }
    arranging_ = false;
}

bool Clock::Paused() {
    return Scene::Current().Paused();
}

std::int64_t Clock::GameSteps() {
    return Scene::Current().GameSteps();
}

std::int64_t Clock::RealSteps() {
    return Scene::Current().RealSteps();
}

std::int64_t Clock::IdleSteps(bool realTime) {
    return Scene::Current().IdleSteps(realTime);
}

int Clock::StepsIn(float seconds) {
    constexpr float kLongest = 1e9f;
    // Never under 1, even for zero, negative or NaN; the cap keeps the cast within int.
    return seconds > kStep ? static_cast<int>(std::min(std::round(seconds * kStepsPerSecond), kLongest)) : 1;
}
