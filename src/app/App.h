#pragma once

#include "app/Options.h"
#include "engine/Game.h"

// One launch: the engine, this game's components and services, and its first scene.
class App {
public:
    explicit App(const Options& options);

    Game& GetGame() { return game_; }

private:
    Game game_;
};
