#pragma once

#include <optional>

#include "core/tables/Ids.h"

// How an automatic player plays.
struct Habits {
    // The careful player runs the shop and fights. The idle one presses only what it takes to go on.
    bool careful = true;

    // Departures from careful play, to measure what a part of the game is worth.
    bool sendsTeams = true;
    std::optional<EM_AtkType> onlyKind;
    // Game seconds of each night, after the tutorial's, that pass before the first placement: a newcomer reads the
    // screen first.
    float hesitateSeconds = 0;
};
