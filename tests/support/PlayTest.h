#pragma once

#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "playtest/Play.h"

// A test fails on any error line that it has not taken with Log::TakeErrors.
class CleanLogTest : public testing::Test {
protected:
    void SetUp() override { Log::TakeErrors(); }
    void TearDown() override { EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty()); }
};

// Plays the real game.
class PlayTest : public CleanLogTest {
protected:
    // A fixed seed and no SDK. `save` is a main record whose members may be missing.
    static PlayOptions Offline(std::string save = "") {
        return {.app = {.game = {.seed = 1}, .noSdk = true}, .save = std::move(save)};
    }

    // To the title screen.
    void Launch(PlayOptions options = Offline()) {
        play.reset();
        play = std::make_unique<Play>(std::move(options));
    }

    // Through the login button into a game that is past its tutorial. `members` are further members of its save:
    // R"("CurrentDay": 3, "MarketCoin": 900)".
    void Enter(const std::string& members = "") {
        Launch(Offline(PastTutorial(members)));
        play->Tap("BtnLogin");
    }

    static std::string PastTutorial(const std::string& members = "") {
        return R"({"IsFirstGame": false, "Guide_Node": [true, true, true, true, true])" +
               (members.empty() ? "" : ", " + members) + "}";
    }

    std::unique_ptr<Play> play;
};
