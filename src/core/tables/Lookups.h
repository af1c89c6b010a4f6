#pragma once

#include <string>

#include "core/save/Records.h"
#include "core/tables/Constants.h"

// Short ways to the table rows that many features need. A missing row throws DataError.

// The text table.
const std::string& TextOf(int textId);

// The constant table, read as its rule reads it. Indexing has checked every declared constant.
template <class Number>
Number Constant(const ConstantRun<Number>& constant);
template <class Number>
const std::string& ConstantText(const ConstantRun<Number>& constant);

const BuildingUpgradesData& BuildingRow(int buildingId, int level);
// Null past the building's last level.
const BuildingUpgradesData* FindBuildingRow(int buildingId, int level);

const StaffCareerData& CareerOf(const YuanGongInfo& member);
const StaffCareerData& CareerRow(int careerId);
const StaffCareerData* FindCareerRow(int careerId);

std::string GoodsIconPath(int itemId);
// The item's name in the colour of its grade.
std::string ColouredItemName(int itemId);
// "name*count." in the same colour, as the tip log lists what was gained.
std::string GainedItemText(int itemId, int count);
