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
    void SavePng(const std::filesystem::path& file) const;

private:
    struct Target;
    std::unique_ptr<Target> target_;
};
