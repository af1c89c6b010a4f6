#pragma once

#include <memory>
#include <vector>

#include "engine/base/Colour.h"
#include "engine/draw/Look.h"

class Node;
struct Picture;
struct TextBlock;

// A part of a picture, a text, or with neither an area of colour.
struct Quad {
    std::shared_ptr<const Picture> picture;
    std::shared_ptr<const TextBlock> text;
    Rect source;  // picture pixels, y down
    Colour colour;
    bool additive = false;
    float detail = 1;  // canvas pixels for each picture pixel, leaving aside the stretch of a nine-slice

    Vec2 centre{}, size{};  // canvas pixels; a negative size mirrors
    float rotation = 0;
    Rect clip;

    bool operator==(const Quad&) const = default;
};

// The window draws a frame at most every second step, thirty a second: drawn in software, a frame at every step takes
// a whole processor on a busy screen, and the steps between keep their pace, so that only the picture is less fluid.
inline constexpr int kStepsPerFrame = 2;

// One frame, back to front. Two equal lists are the same picture, which is how an unchanged frame is skipped.
class DrawList {
public:
    static DrawList Of(Node& root);

    // Places the quad over `area`, given in the node's own pixels.
    void Add(Quad quad, const Rect& area, const Look& look);
    const std::vector<Quad>& Quads() const { return quads_; }
    bool operator==(const DrawList&) const = default;

private:
    std::vector<Quad> quads_;
};
