/*
 * Picks an id by adding up weights in entry order until they reach a roll.
 */
#include "core/util/WeightedDraw.h"

#include "engine/base/Random.h"

std::optional<int> PickByWeight(std::span<const Weighted> entries, int roll) {
    int section = 0;
    for (const Weighted& entry : entries) {
        section += entry.weight;
        // With weights 2 and 3, rolls 0 to 2 give the first entry and 3 to 5 the second.
        if (section >= roll) return entry.id;
    }
    return std::nullopt;
}

std::optional<int> WeightedDraw(std::span<const Weighted> entries) {
    int total = 0;
    for (const Weighted& entry : entries) total += entry.weight;
    return PickByWeight(entries, Random::Range(0, total + 1));
}
