/*
 * Declares the owner of all tweens made through Tween::Run, which calls Add; Step moves them on.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Tween.h"

// Advances the tweens, oldest first.
class Tweener {
public:
    Tween& Add(Node& owner, float seconds, std::function<void(float)> apply);
    void Step();

private:
    static bool Alive(const Tween& tween);
    static void Advance(Tween& tween);

    std::vector<std::unique_ptr<Tween>> tweens_;
};
