/*
 * Loads the game scene without activating it and moves the bar a little on each update, until it
 * looks full and the scene may open.
 */
#include "core/flow/LodingManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/layout/Binder.h"
#include "engine/layout/SceneLoad.h"
#include "engine/scene/Clock.h"
#include "engine/widgets/Image.h"

namespace {

// From here on the bar aims for 1; aiming for 0.9 it would never pass kLooksFull.
constexpr float kLoadedButHeld = 0.9f;
constexpr float kEasingPerSecond = 0.02f;
constexpr float kLooksFull = 0.99f;

}  // namespace

void LodingManager::Bind(Binder& binder) {
    BIND(Img_Fill);
}

void LodingManager::Start() {
    Log::Info("开始加载场景");
    operation = &SceneLoad::Begin("scenes/GameScene", false);
}

// The bar eases toward the load's progress, ever faster.
void LodingManager::Update() {
    const float target = operation->Progress() >= kLoadedButHeld ? 1 : operation->Progress();
    // The share of the remaining gap closed in this step: 0.2 when dtimer is 10, and capped at 1
    // from 50 on, so the bar cannot overshoot.
    const float easing = std::min(dtimer * kEasingPerSecond, 1.f);
    Img_Fill->SetFill(Img_Fill->Fill() + (target - Img_Fill->Fill()) * easing);
    dtimer += Clock::kStep;

    if (Img_Fill->Fill() <= kLooksFull) return;
    Img_Fill->SetFill(1);
    operation->AllowActivation();
}
