#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Node.h"

// The tree, its clocks, and the lists through which a step reaches its components.
class Scene {
public:
    Scene();
    static Scene& Current();

    Node& Root() { return *root_; }
    // Frees the tree without running any callback.
    void Clear();

    // `resuming`: the last game step was cut short by a pause and is finished first.
    void Tick(bool resuming);
    bool Paused() const { return pauseHolds_ > 0; }
    std::int64_t GameSteps() const { return gameSteps_; }
    std::int64_t RealSteps() const { return realSteps_; }
    std::int64_t IdleSteps(bool realTime) const { return realTime ? idleRealSteps_ : idleGameSteps_; }

    void Update();
    void LateUpdate();
    void Broadcast(void (Component::*event)());
    void FreeDestroyed();

    void RequestArrange(Component& arranger);
    void SettleLayout() {
        if (!unarranged_.empty() && !arranging_) ArrangeAll();
    }

private:
    friend class Component;
    friend class Node;
    void ArrangeAll();
    void RunStarted(bool Component::*subscribed, void (Component::*callback)());

    std::unique_ptr<Node> root_;
    std::vector<Component*> running_;
    std::vector<Handle<Component>> unarranged_;
    std::vector<std::unique_ptr<Node>> destroyed_;
    std::int64_t gameSteps_ = 0, realSteps_ = 0;
    std::int64_t idleGameSteps_ = 0, idleRealSteps_ = 0;
    int pauseHolds_ = 0;
    bool arranging_ = false;
};
