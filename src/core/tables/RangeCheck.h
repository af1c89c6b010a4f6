#pragma once

#include <vector>

#include "core/tables/Rows.h"
#include "core/tables/Table.h"
#include "engine/data/Csv.h"

// The values that the rules read, checked as the tables are indexed. The first value out of its range throws DataError
// as a bad cell does, with file, line, column and value. A table without rules to bound passes as it is.
template <class Row>
void CheckRanges(const CsvSheet& /*sheet*/, const std::vector<Row>& /*rows*/) {}

void CheckRanges(const CsvSheet& sheet, const std::vector<AchieveData>& rows);
void CheckRanges(const CsvSheet& sheet, const std::vector<BuildingUpgradesData>& rows);
void CheckRanges(const CsvSheet& sheet, const std::vector<ConstantData>& rows);
void CheckRanges(const CsvSheet& sheet, const std::vector<DispatchData>& rows);
void CheckRanges(const CsvSheet& sheet, const std::vector<DropData>& rows);
void CheckRanges(const CsvSheet& sheet, const std::vector<DropConfigData>& rows);
void CheckRanges(const CsvSheet& sheet, const std::vector<EntryTableData>& rows);
void CheckRanges(const CsvSheet& sheet, const std::vector<EventBiaoData>& rows);
void CheckRanges(const CsvSheet& sheet, const std::vector<FightLevelData>& rows);
void CheckRanges(const CsvSheet& sheet, const std::vector<FightSkillData>& rows);
void CheckRanges(const CsvSheet& sheet, const std::vector<GuideData>& rows);
void CheckRanges(const CsvSheet& sheet, const std::vector<ItemData>& rows);
void CheckRanges(const CsvSheet& sheet, const std::vector<LevelData>& rows);
void CheckRanges(const CsvSheet& sheet, const std::vector<MonsterData>& rows);
void CheckRanges(const CsvSheet& sheet, const std::vector<SkillLevelData>& rows);
void CheckRanges(const CsvSheet& sheet, const std::vector<StaffCareerData>& rows);
void CheckRanges(const CsvSheet& sheet, const std::vector<StaffRecruitData>& rows);

// The constants that name a row of another table, once every table is indexed: each must find its row.
void CheckConstantRows(const CsvSheet& sheet, const std::vector<ConstantData>& rows, const RowIndex<DropData>& drops);
