#pragma once

#include <random>
#include <string>

// For keys and ids. It leaves the game's seeded generator alone, so the same seed still gives the same game.
inline std::string RandomHex(size_t digits) {
    std::random_device source;
    std::string text;
    while (text.size() < digits) text += "0123456789abcdef"[source() % 16];
    return text;
}
