#pragma once

#include <functional>
#include <vector>

// Two things timed slice by slice, each slice of one right after the slice of the other, so that whatever the machine
// was doing at that moment slowed both alike.
struct Pair {
    double first = 0, second = 0;
};
std::vector<Pair> Alternate(int pairs, const std::function<double()>& first, const std::function<double()>& second);

// The median of the first slices against the median of the second, and its spread: half the width of the middle 90%
// of that ratio over resamplings of whole pairs. A run's ratio is a measurement when the spread is small beside the
// distance to its bound.
struct Ratio {
    double value = 0, spread = 0;
};
Ratio RatioOfMedians(const std::vector<Pair>& pairs);
