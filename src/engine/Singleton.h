#pragma once

#include <utility>
#include <vector>

#include "engine/Game.h"

// The singletons that hold something of the scene on show.
struct SceneSingletons {
    // For a scene that is loaded again: the next use of each makes a new one.
    static void DropAll() {
        for (const auto drop : std::exchange(Game::Current().Own<SceneSingletons>().drops, {})) drop();
    }

    std::vector<void (*)()> drops;
};

// A manager that is made on first use, and lives until the game ends or its scene is loaded again.
template <class T>
class Singleton {
public:
    virtual ~Singleton() = default;

    static T& Instance() {
        if (T* existing = Game::Current().Find<T>()) return *existing;
        T& created = Game::Current().Own<T>();
        Singleton& base = created;
        if (!base.OutlivesScene()) {
            Game::Current().Own<SceneSingletons>().drops.push_back([] { Game::Current().Drop<T>(); });
        }
        base.Init();
        return created;
    }

protected:
    // Runs once, before the first caller gets the instance.
    virtual void Init() {}
    virtual bool OutlivesScene() const { return false; }
};
