#pragma once

#include <filesystem>

#include "engine/Game.h"

namespace CLI {
class App;
}

// What the game and the playtest tool are both told on the command line.
struct Options {
    GameOptions game;
    std::filesystem::path configFile;
    bool noSdk = false;

    void AddTo(CLI::App& commandLine);
};

// The game's folder under the user's XDG data folder.
std::filesystem::path DefaultDataDir();
