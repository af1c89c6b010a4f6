#pragma once

#include "engine/scene/Component.h"

// The root of the game scene.
class GameTotalCtr : public Component {
public:
    static inline Handle<GameTotalCtr> Instance;

    void Bind(Binder& binder) override;
    void Awake() override;
    void Start() override;

    // Ends the run and starts the next, with the staff chosen on the defeat screen.
    void GameReset();

private:
    Handle<Node> SaveNotice, ReadOnlyNotice;
};
