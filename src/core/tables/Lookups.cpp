/*
 * Turns ids into table rows, texts and display strings, all read through Data(). The Find
 * functions give null for a missing row, and their Row counterparts turn that null into a
 * DataError. Constants are kept as text and parsed on each call.
 */
#include "core/tables/Lookups.h"

#include <fmt/format.h>

#include "core/tables/DataManager.h"
#include "engine/base/Numbers.h"

const std::string& TextOf(int textId) {
    return Data().GetLanguageName(textId);
}

template <class Number>
const std::string& ConstantText(const ConstantRun<Number>& constant) {
    return Data().GetConsData(constant.first).Value;
}

// Reads only the first id of the run: one starting at 10 with a count of 3 gives the value of 10.
template <class Number>
Number Constant(const ConstantRun<Number>& constant) {
    const std::string& text = ConstantText(constant);
    const auto number = ParseNumber<Number>(text);
    if (!number)
        throw DataError(fmt::format(R"(ConstantOne.csv, constant {}: "{}" cannot be read)", constant.first, text));
    return *number;
}

// The template bodies are in this file, so a further number type needs its own instantiation here,
// or its callers fail to link.
template const std::string& ConstantText(const ConstantRun<int>&);
template const std::string& ConstantText(const ConstantRun<float>&);
template int Constant(const ConstantRun<int>&);
template float Constant(const ConstantRun<float>&);

const BuildingUpgradesData* FindBuildingRow(int buildingId, int level) {
    return Data().mBuildingUpgrades.First(
        [&](const auto& row) { return row.Name == buildingId && row.Level == level; });
}

const BuildingUpgradesData& BuildingRow(int buildingId, int level) {
    const auto* row = FindBuildingRow(buildingId, level);
    if (!row) throw DataError(fmt::format("building {} has no level {}", buildingId, level));
    return *row;
}

const StaffCareerData* FindCareerRow(int careerId) {
    return Data().mStaffCareer.First([&](const auto& row) { return row.Id == careerId; });
}

const StaffCareerData& CareerRow(int careerId) {
    const auto* row = FindCareerRow(careerId);
    if (!row) ThrowMissingRow(Data().mStaffCareer.name, careerId);
    return *row;
}

const StaffCareerData& CareerOf(const YuanGongInfo& member) {
    return CareerRow(member.Career);
}

std::string GoodsIconPath(int itemId) {
    return fmt::format("Icons/Goods/{}", itemId);
}

// The item's id is also its text id, so both tables need a row under that number.
std::string ColouredItemName(int itemId) {
    return DataManager::Item_Colour(Data().ItemEntity.At(itemId).Grade, TextOf(itemId));
}

std::string GainedItemText(int itemId, int count) {
    return DataManager::Item_Colour(Data().ItemEntity.At(itemId).Grade, fmt::format("{}*{}.", TextOf(itemId), count));
}
