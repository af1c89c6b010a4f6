#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "engine/base/Random.h"
#include "engine/scene/Node.h"
#include "playtest/auto/Diary.h"
#include "playtest/auto/Finger.h"
#include "playtest/auto/NightWatch.h"
#include "playtest/auto/Shopkeeper.h"
#include "playtest/auto/Spender.h"

struct RunResult {
    int run = 0;     // from 1
    int days = 0;    // the day it got to
    int ending = 0;  // the row of the ending that was shown; 0 for none
    bool fell = false;
};

// Plays by taps, going only by what the screen shows, and never presses a video button. It starts wherever `play`
// stands, which must have been launched with --no-sdk:
//
//     AutoPlayer(play).PlayRun(10);
class AutoPlayer {
public:
    explicit AutoPlayer(Play& play, Habits habits = {}, std::uint64_t seed = 0);
    AutoPlayer(const AutoPlayer&) = delete;

    // Until the shop opens on day `days`, or falls before that. After a fall, the next call plays the next run. Throws
    // PlayFailure when the game does not go on.
    RunResult PlayRun(int days);

    // Called as each night ends.
    std::function<void(const DiaryPage&)> onNightOver;

private:
    void Act();
    void KeepDiary();
    bool FollowOpening();
    bool AnswerWindow();
    bool ReadsAWindow();
    void AnswerEvent(const Node& window);
    bool FightsEarly();
    void PrepareForFight(const Node& window);
    void StartNextRun();
    bool ShopIsOpen();
    Node& Window(const std::string& name);

    Habits habits_;
    Finger finger_;
    Shopkeeper shopkeeper_{finger_, habits_};
    Spender spender_{finger_, habits_};
    NightWatch nightWatch_{finger_, habits_};
    Diary diary_;
    RandomGenerator whims_;
    std::map<std::string, Handle<Node>> windows_;  // searching the scene at every glance would be slow
    int run_ = 1;
};
