#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "core/save/Records.h"

// A whole number from 0 up to but not including its argument.
using LootRoll = std::function<int(int)>;
using LootRows = std::vector<const DropConfigData*>;

struct LootEntry {
    int factor = 0, group = 0, weight = 0;
};

// How many different items, and how many goods types among them.
struct LootVariety {
    int items = 0, kinds = 0;
};

LootVariety VarietyOf(const Dictionary<int>& loot);
// Of everything that a map can yield.
LootVariety VarietyOf(const DispatchData& map);

// One of "factor,group,weight|..."; all zero when none has any weight.
LootEntry ChooseLootEntry(std::string_view entries, const LootRoll& roll);
// Counts by item id.
Dictionary<int> DrawLoot(const LootRows& group, int factor, int collecting, const LootRoll& roll);

// What a team of that collecting power brings back from a map.
Dictionary<int> GetPaiQianWupingInfo(const DispatchData& map, int collecting);
