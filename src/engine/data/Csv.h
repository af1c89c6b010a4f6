#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/data/Fields.h"

// A spreadsheet saved as UTF-8 CSV with a header row. Every fault throws a DataError with file, line, column and value.
class CsvSheet {
public:
    // The largest sheet read, far above the largest table shipped (150 KB).
    static constexpr size_t kLargestSheet = 8 << 20;

    // Reads a regular file of at most kLargestSheet bytes.
    static CsvSheet Load(const std::filesystem::path& file);
    CsvSheet(std::string name, std::string_view text);

    // One RECORD for each row, its fields taken from the columns of the same names.
    template <class Row>
    std::vector<Row> Rows() const {
        std::vector<Row> rows(lines_.size() - 1);
        for (size_t row = 0; row < rows.size(); ++row) {
            ForEachField(rows[row], [&](std::string_view column, auto& field) { Get(row, column, field); });
        }
        return rows;
    }

    [[noreturn]] void Fail(size_t row, std::string_view column, std::string_view problem) const;

    // The text of a cell of a row, counted from 0 under the header.
    const std::string& Cell(size_t row, std::string_view column) const;

private:
    struct Line {
        int number = 0;
        std::vector<std::string> cells;
    };
    struct Parser;

    template <class Number>
    Number NumberIn(size_t row, std::string_view column) const;
    void Get(size_t row, std::string_view column, int& field) const;
    void Get(size_t row, std::string_view column, float& field) const;
    void Get(size_t row, std::string_view column, double& field) const;
    void Get(size_t row, std::string_view column, std::string& field) const { field = Cell(row, column); }
    template <class Enum>
    void Get(size_t row, std::string_view column, Enum& field) const {
        static_assert(std::is_enum_v<Enum>, "a cell holds a number or a text");
        int number = 0;
        Get(row, column, number);
        field = static_cast<Enum>(number);
    }

    std::string name_;
    std::vector<Line> lines_;  // the header first
};
