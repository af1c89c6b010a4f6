#pragma once

#include "engine/Game.h"

// A manager that is made on first use and lives as long as the game.
template <class T>
class Singleton {
public:
    virtual ~Singleton() = default;

    static T& Instance() {
        if (T* existing = Game::Current().Find<T>()) return *existing;
        T& created = Game::Current().Own<T>();
        static_cast<Singleton&>(created).Init();
        return created;
    }

protected:
    // Runs once, before the first caller gets the instance.
    virtual void Init() {}
};
