/*
 * Turns a window's place into text and back, and fits it to the displays there are now. Read
 * checks the form and the size but knows no displays, so its result may lie anywhere. Fit then
 * settles the size before the position, whose limits depend on it.
 */
#include "engine/platform/WindowPlace.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "engine/base/Format.h"
#include "engine/base/Numbers.h"

namespace WindowPlace {

std::string Write(const Rect& place) {
    return fmt::format("{},{},{},{}", place.x, place.y, place.width, place.height);
}

std::optional<Rect> Read(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, ',');
    if (parts.size() != 4) return std::nullopt;
    int numbers[4];
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::optional<int> number = ParseNumber<int>(parts[i]);
        if (!number) return std::nullopt;
        numbers[i] = *number;
    }
    if (numbers[2] <= 0 || numbers[3] <= 0) return std::nullopt;
    return Rect{numbers[0], numbers[1], numbers[2], numbers[3]};
}

Rect Fit(Rect place, std::span<const Rect> displays, int smallestWidth, int smallestHeight) {
    if (displays.empty()) return place;
    // In a wider type: a place read from the preferences may hold any numbers at all.
    const std::int64_t middleX = std::int64_t{place.x} + place.width / 2,
                       middleY = std::int64_t{place.y} + place.height / 2;
    const auto holder = std::ranges::find_if(displays, [&](const Rect& bounds) {
        // The far edges are excluded, so a middle on the edge that two displays share belongs to
        // the one that begins there.
        return middleX >= bounds.x && middleX < bounds.x + bounds.width && middleY >= bounds.y &&
               middleY < bounds.y + bounds.height;
    });
    const Rect& bounds = holder == displays.end() ? displays.front() : *holder;
    // The lower limit gives way on a display smaller than it, as std::clamp needs its low bound at
    // or below its high one.
    place.width = std::clamp(place.width, std::min(smallestWidth, bounds.width), bounds.width);
    place.height = std::clamp(place.height, std::min(smallestHeight, bounds.height), bounds.height);
    if (holder == displays.end()) {
        place.x = bounds.x + (bounds.width - place.width) / 2;
        place.y = bounds.y + (bounds.height - place.height) / 2;
    }
    // On a display from 0 to 1920, a window 800 wide at 1400 has its middle at 1800 and moves back
    // to 1120.
    place.x = std::clamp(place.x, bounds.x, bounds.x + bounds.width - place.width);
    place.y = std::clamp(place.y, bounds.y, bounds.y + bounds.height - place.height);
    return place;
}

}  // namespace WindowPlace
