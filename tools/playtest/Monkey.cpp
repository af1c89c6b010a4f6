/*
 * Plays the game with random moves until a number of taps is reached, and turns any failure into
 * one that lists the latest moves. After each move it looks for error lines, restarts a game that
 * asked to quit, and checks that time, day, shop health or kills have changed. Now and then it
 * also reads the save back or relaunches. Every choice comes from the one seeded generator, so the
 * order of draws is part of a run.
 */
#include "playtest/Monkey.h"

#include <array>

#include "core/save/LocalDataMgr.h"
#include "core/save/SaveRepair.h"
#include "engine/base/Format.h"
#include "engine/data/Json.h"
#include "engine/input/Input.h"
#include "night_defence/screen/NightPanelUI.h"
#include "playtest/Play.h"
#include "playtest/Screen.h"
#include "playtest/Script.h"

namespace {

constexpr int kMostTapsWithoutProgress = 4000;
constexpr float kLongestWithoutControls = 40;
constexpr float kLongestHandsOff = 600;
constexpr size_t kMovesRemembered = 30;
constexpr std::array kWords{
    "老王", "ABC123", " ", "<color=#FF0000>红</color>", "'; DROP TABLE x;--", "110101199003070000"};

Vec2 Anywhere(RandomGenerator& random) {
    // Positions count from the middle of the canvas. Braces fix the order of the two draws, x
    // before y.
    return kCanvasSize * Vec2{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)};
}

// Sends the current save through JSON and repair on a copy, so the running game keeps its own
// data.
void RequireSoundSave() {
    try {
        auto copy = FromJson<MarKetInfo>(Saves().MarketJson());
        Complete(copy);
    } catch (const DataError& error) {
        throw PlayFailure(fmt::format("the save would not load again: {}", error.what()));
    }
}

}  // namespace

Monkey::Totals Monkey::Run(int taps) {
    try {
        // Waits, drags and typing do not count, so a run makes more moves than taps.
        while (totals_.taps < taps) {
            Move();
            RequireNoErrors();
            if (Game::Current().QuitRequested()) Relaunch();
            WatchProgress();
        }
        RequireSoundSave();
    } catch (const std::exception& error) {
        throw PlayFailure(
            fmt::format("after {} taps: {}\nlast moves:\n{}", totals_.taps, error.what(), fmt::join(lastMoves_, "\n")));
    }
    return totals_;
}

void Monkey::Move() {
    if (Game::Current().Own<Input>().Focused() && OneIn(2)) {
        Note("type");
        play_.Type(kWords[random_.Range(0, static_cast<int>(kWords.size()))]);
    } else if (OneIn(6)) {
        const float seconds = OneIn(8) ? random_.Range(2.f, 15.f) : random_.Range(0.f, 1.f);
        Note(fmt::format("wait {:.2f}", seconds));
        play_.Wait(seconds);
    } else if (OneIn(30)) {
        Note("drag");
        // Drawn in its own statement: the order in which two arguments are evaluated is
        // unspecified, and a seed could then give different drags.
        const Vec2 from = Anywhere(random_);
        play_.Drag(from, Anywhere(random_));
    } else if (OneIn(20)) {
        const Vec2 position = Anywhere(random_);
        Note(fmt::format("tap at {:.0f},{:.0f}", position.x, position.y));
        ++totals_.taps;
        play_.TapAt(position);
    } else {
        TapControl();
    }
}

void Monkey::TapControl() {
    std::vector<Node*> controls;
    // The condition also fills the list, which holds the controls of the last check once the wait
    // succeeds.
    if (!play_.WaitFor([&] { return !(controls = Screen::Controls()).empty(); }, kLongestWithoutControls)) {
        throw PlayFailure("there is nothing to tap");
    }
    const Node& control = *controls[random_.Range(0, static_cast<int>(controls.size()))];
    // Noted before the tap, so that a tap that throws is in the list of last moves.
    Note("tap " + Screen::PathOf(control));
    ++totals_.taps;
    // Aimed taps wait out a new window's first moments, as a person does; the taps anywhere do not.
    play_.WaitFor([&] { return !control.IsShown() || Input::Heeds(control.CanvasPosition()); }, 1);
    play_.TapAt(control.CanvasPosition());
}

Monkey::Progress Monkey::ProgressNow() {
    const int kills = NightPanelUI::Instance ? NightPanelUI::Instance->Defeat_Num : 0;
    return {Market().WorldTiem, Market().CurrentDay, Market().CurrentMarketHp, kills};
}

void Monkey::WatchProgress() {
    const auto moved = [this] { return ProgressNow() != progress_; };
    if (!moved()) {
        // Up to 4000 taps may pass without a change. After that the game gets 600 seconds
        // untouched, and only if it still stands does the run fail.
        if (totals_.taps - tapsAtProgress_ <= kMostTapsWithoutProgress) return;
        // The taps themselves may be what holds the monsters off.
        if (!play_.WaitFor(moved, kLongestHandsOff)) throw PlayFailure("the game does not go on");
    }
    // Only a step of one day counts as a night: 3 to 4 does, a fall from 6 back to 1 does not.
    if (Market().CurrentDay == totals_.lastDay + 1) ++totals_.nights;
    totals_.lastDay = Market().CurrentDay;
    progress_ = ProgressNow();
    tapsAtProgress_ = totals_.taps;
    // Only from a game that is moving, so that a relaunch never hides a dead end.
    if (OneIn(60)) RequireSoundSave();
    if (OneIn(250)) Relaunch();
}

void Monkey::Relaunch() {
    // Checked while the old game is still there to give its save.
    RequireSoundSave();
    ++totals_.relaunches;
    const bool killed = OneIn(2);
    Note(killed ? "kill and relaunch" : "relaunch");
    killed ? play_.Crash() : play_.Relaunch();
}

void Monkey::Note(std::string move) {
    lastMoves_.push_back(std::move(move));
    if (lastMoves_.size() > kMovesRemembered) lastMoves_.pop_front();
}
