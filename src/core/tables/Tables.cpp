/*
 * Loads each table from its CSV file, checks its ranges and indexes it by id. Checks across tables
 * wait until the last one is indexed, since a row may name a row of any other table. A fault ends
 * the load with an exception.
 */
#include "core/tables/Tables.h"

#include <fmt/format.h>

#include "core/tables/RangeCheck.h"
#include "core/tables/References.h"
#include "engine/data/Csv.h"

void ThrowMissingRow(std::string_view table, int id) {
    throw DataError(fmt::format("{}.csv has no row {}", table, id));
}

Tables::Tables() = default;
Tables::~Tables() = default;

void Tables::SetEntity(const std::filesystem::path& folder) {
    Sheets sheets;  // kept to report a reference between tables at its line, once every table is indexed
    ForEachTable([&]<class Row>(Table<Row>& table, RowIndex<Row>& index) {
        CsvSheet sheet = CsvSheet::Load(folder / fmt::format("{}.csv", table.name));
        table.Sheet1 = sheet.Rows<Row>();
        CheckRanges(sheet, table.Sheet1);

        // The index keeps addresses of rows inside `Sheet1`, so that vector may not grow or be
        // replaced afterwards.
        RowIndex<Row> byId(table.name);
        for (size_t i = 0; const Row& row : table.Sheet1) {
            if (!byId.Add(IdOf(row), row))
                sheet.Fail(i, HasLowerCaseId<Row> ? "Id" : "ID", "is the id of an earlier row");
            ++i;
        }
        index = std::move(byId);
        sheets.emplace(table.name, std::move(sheet));
    });
    CheckConstantRows(sheets.at(mConstantOne.name), mConstantOne.Sheet1, DropEntity);

    StaffCareerEntity = RowIndex<StaffCareerData>(mStaffCareer.name);
    // A type that comes again is ignored by `Add`, so the first row of each CareerType stays.
    for (const StaffCareerData& row : mStaffCareer.Sheet1) StaffCareerEntity.Add(row.CareerType, row);
    CheckReferences(*this, sheets);
}
