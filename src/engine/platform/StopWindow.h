#pragma once

#include <string>

// What the window that stops the game says. Every word is the caller's.
struct StopNotice {
    std::string title;    // on the desktop's title bar
    std::string heading;  // at the top of the window
    std::string words;    // what happened and what to do
    std::string detail;   // the developer's, smaller and quieter
    std::string button;   // the caption of the button that closes it

    // All of it as one text, for a window that takes a single text.
    std::string Whole() const { return heading + "\n\n" + words + "\n\n" + detail; }
};

// Draws the notice in a window of the game's own, in its fonts and colours, so that it reads the same on any desktop
// whatever fonts the display offers, and waits until the player closes it. False, having shown nothing, when the fonts
// it is set in are missing; true once it is closed, or when no window could be opened at all.
bool ShowStopWindow(const StopNotice& notice);
