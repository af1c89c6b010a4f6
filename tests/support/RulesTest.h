#pragma once

#include <optional>

#include "engine/Game.h"
#include "engine/storage/Preferences.h"
#include "support/PlayTest.h"

// The tables and the save without a scene. Both load at their first use, so a test may fill the preferences first.
class RulesTest : public CleanLogTest {
protected:
    RulesTest() { Restart(); }

    // A new process on the same data, without a save on the way out.
    void Restart(std::uint64_t seed = 1) { game_.emplace(GameOptions{.dataDir = folder_.Path(), .seed = seed}); }
    Preferences& Prefs() { return game_->Prefs(); }

private:
    TemporaryFolder folder_;
    std::optional<Game> game_;
};
