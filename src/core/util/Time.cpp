/*
 * Turns second counts into countdown text and into the Unix time of a UTC+8 midnight.
 */
#include "core/util/Time.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Game.h"
#include "engine/base/Numbers.h"

std::string FormatCountdown(float seconds) {
    const int whole = std::max(SaturatedInt(seconds), 0);
    return fmt::format("{}:{}", whole / 60 % 60, whole % 60);
}

int DayStart(std::int64_t unixSeconds) {
    constexpr std::int64_t kDay = 24 * 60 * 60;
    constexpr std::int64_t kZoneOffset = 8 * 60 * 60;
    // Shifting first makes the division cut at local midnight: 100000 becomes 128800, rounds down
    // to 86400 and shifts back to 57600.
    return static_cast<int>((unixSeconds + kZoneOffset) / kDay * kDay - kZoneOffset);
}

int TodayStart() {
    return DayStart(Game::Current().UnixTime());
}
