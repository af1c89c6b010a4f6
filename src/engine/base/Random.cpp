/*
 * Advances a 64-bit counter, scrambles it into a draw and scales that into a range; the free
 * functions draw from the current game's generator.
 */
#include "engine/base/Random.h"

#include "engine/Game.h"

std::uint64_t RandomGenerator::Next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since max - min can overflow an int: -2000000000 to 2000000000 spans
    // 4000000000.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomGenerator::Range(float min, float max) {
    // The top 24 bits fit a float exactly, so the factor stays below 1.
    return min + (max - min) * (static_cast<float>(Next() >> 40) / (1 << 24));
}

int Random::Range(int min, int max) {
    return Game::Current().Own<RandomGenerator>().Range(min, max);
}

float Random::Range(float min, float max) {
    return Game::Current().Own<RandomGenerator>().Range(min, max);
}
