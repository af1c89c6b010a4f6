#pragma once

#include "engine/base/Geometry.h"

// How a node appears on the canvas, with all that its ancestors add.
struct Look {
    Transform transform;
    Rect clip = Rect::Canvas();
    float opacity = 1;
    float glow = 0;
    float shade = 1;  // multiplies the colours
};
