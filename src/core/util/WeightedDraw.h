#pragma once

#include <optional>
#include <span>

struct Weighted {
    int id = 0;
    int weight = 0;
};

// The first entry whose running total of weights reaches `roll`.
std::optional<int> PickByWeight(std::span<const Weighted> entries, int roll);

// The id of one entry; none when there are no entries. The roll runs from 0 to the total weight with both ends
// included, so the first entry has one chance more than its weight.
std::optional<int> WeightedDraw(std::span<const Weighted> entries);
