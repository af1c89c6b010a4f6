/*
 * Times two pieces of work in turn, then estimates how far the ratio of their medians can be
 * relied on by recomputing it over random redraws of the pairs.
 */
#include "playtest/bench/Paired.h"

#include <random>

#include "playtest/bench/Timing.h"

std::vector<Pair> Alternate(int pairs, const std::function<double()>& first, const std::function<double()>& second) {
    std::vector<Pair> slices;
    for (int i = 0; i < pairs; ++i) {
        Pair& pair = slices.emplace_back();
        pair.first = first();
        pair.second = second();
    }
    return slices;
}

namespace {

// Each side gets its own median: (1, 2), (4, 2), (3, 3) give 3 / 2 = 1.5, not the median of the
// three ratios, which is 1.
double RatioOf(const std::vector<Pair>& pairs) {
    std::vector<double> first, second;
    for (const Pair& pair : pairs) {
        first.push_back(pair.first);
        second.push_back(pair.second);
    }
    return Median(first) / Median(second);
}

}  // namespace

// Needs at least one pair, as size() - 1 would wrap around.
Ratio RatioOfMedians(const std::vector<Pair>& pairs) {
    constexpr int kResamplings = 1000;
    std::mt19937 random(1);  // the same run gives the same spread
    std::uniform_int_distribution<size_t> anyPair(0, pairs.size() - 1);
    std::vector<double> ratios;
    std::vector<Pair> drawn(pairs.size());
    for (int i = 0; i < kResamplings; ++i) {
        for (Pair& pair : drawn) pair = pairs[anyPair(random)];
        ratios.push_back(RatioOf(drawn));
    }
    std::ranges::sort(ratios);
    // Indices 50 and 949 leave out 50 ratios at each end.
    const double low = ratios[kResamplings / 20], high = ratios[kResamplings - 1 - kResamplings / 20];
    return {RatioOf(pairs), (high - low) / 2};
}
