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
    // Game seconds, on those nights, from one placement to the next while anyone is left to place: a newcomer finds
    // each person and each slot in turn, and does nothing else until the grid is full.
    float paceSeconds = 0;
    // Real seconds that each window is read for before it is answered, as a person reads a buff card, an event or the
    // paper: the time in which unbidden windows must keep away, and a window's clock, if it stops none, runs on.
    float readSeconds = 0;
    // On day 1, taps 提前战斗 as soon as the shop opens, before any chore: the big button draws a newcomer.
    bool fightsEarly = false;
};
