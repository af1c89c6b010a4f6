#pragma once

#include <filesystem>
#include <memory>

class DrawList;

// Draws frames in memory, without a display.
class OffscreenCanvas {
public:
    // Output pixels for each canvas pixel.
    explicit OffscreenCanvas(float scale = 1);
    ~OffscreenCanvas();

    void Draw(const DrawList& list);
    // The same quads again, with none of our own work; the yardstick for the cost of drawing.
    void Repeat();
    void SavePng(const std::filesystem::path& file) const;

private:
    struct Target;
    std::unique_ptr<Target> target_;
};
