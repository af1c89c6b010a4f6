#pragma once

#include <memory>
#include <string>

#include "engine/scene/Handle.h"

class LayoutInstance;
class Node;

// Loads a scene over several steps, so that the one on show keeps moving. The game owns the load; when it is complete
// and allowed to, the new scene takes the place of the old at the end of a step.
class SceneLoad {
public:
    SceneLoad();
    ~SceneLoad();

    // `path` is a resource path: "scenes/GameScene".
    static SceneLoad& Begin(std::string path, bool allowActivation);
    // Loads and activates before it returns; for the first scene, outside a step.
    static void Now(std::string path);

    // Stops at 0.9 while activation is held back.
    float Progress() const;
    void AllowActivation() { allowed_ = true; }

    bool Finished() const { return stage_ == Stage::Done; }
    void Advance();

private:
    enum class Stage { Read, Build, Held, Done };

    void Activate();

    Handle<Node> onShow_;
    std::string path_;
    std::unique_ptr<LayoutInstance> layout_;
    Stage stage_ = Stage::Done;
    bool allowed_ = false;
};
