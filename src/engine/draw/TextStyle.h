/*
 * Holds the settings by which text is laid out and painted; lineHeight is a multiple of fontSize.
 */
#pragma once

#include "engine/base/Colour.h"

enum class Typeface { Body, Bold, Heading };

struct TextStyle {
    // TextBlock::Set reckons with the values 0, 1 and 2, so the order matters.
    enum class Align { Left, Centre, Right };

    Typeface font = Typeface::Body;
    float fontSize = 36;
    float lineHeight = 1.3f;
    Align align = Align::Centre;
    float outline = 0;
    Colour outlineColor{0, 0, 0, 1};
    bool wrap = true;
    bool plain = false;  // colour tags show as they are
};
