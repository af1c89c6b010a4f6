#pragma once

#include <cstdint>
#include <utility>
#include <vector>

// Every draw of the rules comes from the game's one seeded generator.
namespace Random {

// From `min` up to but not including `max`; `min` when the range is empty.
int Range(int min, int max);
float Range(float min, float max);

template <class T>
void Shuffle(std::vector<T>& items) {
    for (int i = static_cast<int>(items.size()); i > 1; --i) std::swap(items[i - 1], items[Range(0, i)]);
}

}  // namespace Random

// SplitMix64: small, and the same on every platform. Looks keep one of their own so that they never shift a rule's
// draw.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : state_(seed) {}

    std::uint64_t Next();
    int Range(int min, int max);
    float Range(float min, float max);

private:
    std::uint64_t state_;
};
