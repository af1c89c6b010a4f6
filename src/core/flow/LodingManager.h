#pragma once

#include "engine/scene/Component.h"

class Image;
class SceneLoad;

// Loads the game scene behind a bar, and opens it once the bar has visibly filled.
class LodingManager : public Component {
public:
    void Bind(Binder& binder) override;
    void Start() override;
    void Update() override;

private:
    SceneLoad* operation = nullptr;
    Handle<Image> Img_Fill;
    float dtimer = 0;
};
