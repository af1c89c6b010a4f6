#include "core/tables/Lookups.h"

#include <fmt/format.h>

#include "core/tables/DataManager.h"
#include "engine/base/Numbers.h"

namespace {

template <class Number>
Number ParseConstant(int id, std::string_view expected) {
    const auto number = ParseNumber<Number>(ConstantText(id));
    if (!number)
        throw DataError(fmt::format(R"(ConstantOne.csv, constant {}: "{}" is not {})", id, ConstantText(id), expected));
    return *number;
}

}  // namespace

const std::string& TextOf(int textId) {
    return Data().GetLanguageName(textId);
}

const std::string& ConstantText(int id) {
    return Data().GetConsData(id).Value;
}

int ConstantInt(int id) {
    return ParseConstant<int>(id, "an integer");
}

float ConstantFloat(int id) {
    return ParseConstant<float>(id, "a number");
}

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

std::string ColouredItemName(int itemId) {
    return DataManager::Item_Colour(Data().ItemEntity.At(itemId).Grade, TextOf(itemId));
}

std::string GainedItemText(int itemId, int count) {
    return DataManager::Item_Colour(Data().ItemEntity.At(itemId).Grade, fmt::format("{}*{}.", TextOf(itemId), count));
}
