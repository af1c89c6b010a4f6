#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <tuple>

#include "engine/base/Random.h"

class Play;

// Taps, drags, types, waits and relaunches at random. It throws PlayFailure, with its last moves, on an error line, a
// save that does not load again, or a state with no way on.
class Monkey {
public:
    struct Totals {
        int taps = 0, relaunches = 0, nights = 0, lastDay = 0;
    };

    Monkey(Play& play, std::uint64_t seed) : play_(play), random_(seed) {}

    Totals Run(int taps);

private:
    using Progress = std::tuple<float, int, float, int>;

    static Progress ProgressNow();
    void Move();
    void TapControl();
    void Relaunch();
    void WatchProgress();
    void Note(std::string move);
    bool OneIn(int chances) { return random_.Range(0, chances) == 0; }

    Play& play_;
    RandomGenerator random_;
    Totals totals_;
    Progress progress_{};
    int tapsAtProgress_ = 0;
    std::deque<std::string> lastMoves_;
};
