/*
 * Rolls the loot of a day-based expedition and counts its variety. GetPaiQianWupingInfo picks one
 * weighted entry of the map's drop text, and DrawLoot then draws from that entry's group. Draws go
 * by weight: a number below the total is counted down along the rows. The dice are passed in as a
 * LootRoll, so the drawing itself depends only on its arguments.
 */
#include "staff/day_expeditions/DayLoot.h"

#include <algorithm>
#include <set>

#include "core/tables/DataManager.h"
#include "core/util/Util.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace {

int TotalWeight(const LootRows& rows) {
    int total = 0;
    for (const DropConfigData* row : rows) total += row->DropWeight;
    return total;
}

// The first row whose running total of weights exceeds `number`.
LootRows::const_iterator RowAt(const LootRows& rows, int number) {
    // The predicate lowers `number` as it goes. With weights 5, 3 and 2, the number 6 becomes 1
    // and then -2, which picks the second row. A row of weight 0 is passed over.
    return std::ranges::find_if(rows, [&](const DropConfigData* row) { return (number -= row->DropWeight) < 0; });
}

void Take(Dictionary<int>& loot, const DropConfigData& row) {
    loot[KeyOf(row.ItemID)] += row.DropNum;
}

// `rows` is a copy, so taking rows out does not touch the caller's list. The total is worked out
// anew for each draw, and drawing ends early once no row with weight is left.
void DrawWithoutRepeat(Dictionary<int>& loot, LootRows rows, int draws, const LootRoll& roll) {
    for (int i = 0; i < draws; ++i) {
        const auto row = RowAt(rows, roll(TotalWeight(rows)));
        if (row == rows.end()) return;
        Take(loot, **row);
        rows.erase(row);
    }
}

// Gives each row one chance, which grows along the list. Returns how many were missed.
int Sweep(Dictionary<int>& loot, const LootRows& rows, const LootRoll& roll) {
    int left = TotalWeight(rows), passed = 0, missed = 0;
    for (const DropConfigData* row : rows) {
        // `passed` grows on a miss too, while `left` shrinks only on a hit. With weights 2, 3 and
        // 5 the first chance is 2 in 10; after a miss the second is 5 in 10. With positive weights
        // the last row is always taken, since `passed` has then reached the full total.
        passed += row->DropWeight;
        if (roll(left) < passed) {
            Take(loot, *row);
            left -= row->DropWeight;
        } else {
            ++missed;
        }
    }
    return missed;
}

void DrawWithRepeats(Dictionary<int>& loot, const LootRows& rows, int draws, const LootRoll& roll) {
    const int total = TotalWeight(rows);
    // `draws` can be negative when the sweep missed more rows than the team has draws, and it must
    // not become a vector's size.
    if (draws <= 0 || total <= 0) return;
    std::vector<int> numbers(draws);
    std::ranges::generate(numbers, [&] { return roll(total); });
    // Takes the rows in table order; the counts are the same in any order.
    std::ranges::sort(numbers);
    for (const int number : numbers) Take(loot, **RowAt(rows, number));
}

std::vector<LootEntry> ParseLootEntries(std::string_view entries) {
    std::vector<LootEntry> parsed;
    for (const std::string_view entry : Split(entries, '|')) {
        // The text "2,15,30" gives factor 2, group 15 and weight 30. An entry with fewer than
        // three numbers throws.
        const std::vector<int> numbers = Util::ParseStringToIntList(entry, ',');
        parsed.push_back({numbers.at(0), numbers.at(1), numbers.at(2)});
    }
    return parsed;
}

}  // namespace

LootVariety VarietyOf(const Dictionary<int>& loot) {
    std::set<int> types;
    for (const auto& [key, count] : loot) types.insert(Data().ItemEntity.At(std::stoi(key)).Type);
    return {static_cast<int>(loot.size()), static_cast<int>(types.size())};
}

LootVariety VarietyOf(const DispatchData& map) {
    Dictionary<int> everything;
    for (const LootEntry& entry : ParseLootEntries(Data().DropEntity.At(map.DispatchDrop).DropType1)) {
        // A choice of no weight is never drawn, and one of factor 0 draws nothing: neither is promised.
        if (entry.factor <= 0 || entry.weight <= 0) continue;
        // Gathering the rows in one dictionary counts an item once, even if several groups hold
        // it.
        for (const DropConfigData* row : Data().DropGroup(entry.group)) Take(everything, *row);
    }
    return VarietyOf(everything);
}

LootEntry ChooseLootEntry(std::string_view entries, const LootRoll& roll) {
    const std::vector<LootEntry> parsed = ParseLootEntries(entries);
    int total = 0;
    for (const LootEntry& entry : parsed) total += entry.weight;
    // For weights 30 and 70, a roll of 45 becomes 15 and then -55, which picks the second entry.
    int number = roll(total);
    for (const LootEntry& entry : parsed) {
        if ((number -= entry.weight) < 0) return entry;
    }
    return {};
}

Dictionary<int> DrawLoot(const LootRows& group, int factor, int collecting, const LootRoll& roll) {
    LootRows sure, others;
    for (const DropConfigData* row : group) (row->SurelyDrop == 1 ? sure : others).push_back(row);

    Dictionary<int> loot;
    // With factor 2 and collecting 3 the limit is 6. Eight sure rows give 6 different ones and
    // nothing else. Four sure rows are swept instead, and if one is missed, 3 - 1 = 2 draws are
    // made from the others. A factor or collecting power of 0 gives no loot.
    if (std::ssize(sure) >= factor * collecting) {
        DrawWithoutRepeat(loot, sure, factor * collecting, roll);
    } else {
        const int missed = Sweep(loot, sure, roll);
        DrawWithRepeats(loot, others, collecting - missed, roll);
    }
    return loot;
}

Dictionary<int> GetPaiQianWupingInfo(const DispatchData& map, int collecting) {
    const LootRoll roll = [](int bound) { return Random::Range(0, bound); };
    // Chosen once per trip, so all of its loot comes from one group.
    const LootEntry entry = ChooseLootEntry(Data().DropEntity.At(map.DispatchDrop).DropType1, roll);
    Log::Info("最终结果~~~~~~~~~~~~~~~");
    return DrawLoot(Data().DropGroup(entry.group), entry.factor, collecting, roll);
}
