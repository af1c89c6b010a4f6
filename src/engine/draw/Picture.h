#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

// A picture on disk, decoded only when it is first drawn, or one held in memory.
struct Picture {
    int width = 0, height = 0;
    std::filesystem::path file;
    std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, top row first; used when there is no file

    Vec2 Size() const { return {width, height}; }
    // The pixels of a picture on disk.
    std::shared_ptr<const Picture> ReadFile() const;
    // A smaller copy of a picture in memory.
    Picture Reduced(int newWidth, int newHeight) const;

    // By resource path ("Icons/Coin"), cached; null when there is none.
    static std::shared_ptr<const Picture> Load(std::string_view path);
    // From the bytes of a PNG or JPEG file; null when they are not a sound picture of a sensible size.
    static std::shared_ptr<const Picture> Decode(std::string_view bytes);
};
