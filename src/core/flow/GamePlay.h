#pragma once

#include "engine/scene/Component.h"

// Decides what the player sees after the login.
class GamePlay : public Component {
public:
    static inline Handle<GamePlay> Instance;

    void Bind(Binder& binder) override;
    void Awake() override { Instance = this; }

    void Next_Start();
    // A run begins with a night, and without the pre-battle screen.
    void OpenFirstNight();

    Handle<Node> mLoginUi, mGameUi;
    Handle<Node> mFirstUi;     // the introduction
    Handle<Node> mGuideUi;     // the tutorial
    Handle<Node> mGameEnding;  // the ending window
};
