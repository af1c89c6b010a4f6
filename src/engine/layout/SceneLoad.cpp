/*
 * Replaces the scene on show in steps: read the file, build and bind the nodes hidden, wait for
 * permission, then swap. Begin resets the game's one SceneLoad, and each Advance performs at most
 * one stage; Now runs them in a row.
 */
#include "engine/layout/SceneLoad.h"

#include <algorithm>

#include "engine/Game.h"
#include "engine/layout/LayoutInstance.h"
#include "engine/layout/Layouts.h"

SceneLoad::SceneLoad() = default;
SceneLoad::~SceneLoad() = default;

SceneLoad& SceneLoad::Begin(std::string path, bool allowActivation) {
    SceneLoad& load = Game::Current().Own<SceneLoad>();
    load.path_ = std::move(path);
    load.stage_ = Stage::Read;
    load.allowed_ = allowActivation;
    return load;
}

void SceneLoad::Now(std::string path) {
    SceneLoad& load = Begin(std::move(path), true);
    // The first Advance leaves Read, so meeting it again means that a new load was begun
    // meanwhile; that one is left to later steps.
    do {
        load.Advance();
    } while (load.stage_ != Stage::Done && load.stage_ != Stage::Read);
}

float SceneLoad::Progress() const {
    // Indexed by stage, so it must follow the order Read, Build, Held, Done.
    constexpr float kProgress[] = {0, 0.45f, 0.9f, 1};
    return kProgress[static_cast<int>(stage_)];
}

void SceneLoad::Advance() {
    Game& game = Game::Current();
    switch (stage_) {
        case Stage::Read:
            // The result is dropped: this fills the cache, so that the Build step need not read
            // the file.
            game.Own<Layouts>().Document(path_);
            stage_ = Stage::Build;
            break;
        case Stage::Build:
            layout_ = std::make_unique<LayoutInstance>(game.Own<Layouts>().Document(path_), game.Root());
            // In the same step, or lists would be arranged before they have read their settings.
            layout_->Bind();
            stage_ = Stage::Held;
            break;
        case Stage::Held:
            if (allowed_) Activate();
            break;
        case Stage::Done: break;
    }
}

void SceneLoad::Activate() {
    Node& loaded = std::exchange(layout_, nullptr)->Root();
    if (onShow_) onShow_->Destroy();
    onShow_ = &loaded;
    // Set before the scene is shown: if showing it begins another load, that load's Read stage
    // must not be overwritten.
    stage_ = Stage::Done;
    loaded.SetActive(true);
}
