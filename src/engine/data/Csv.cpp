/*
 * Turns CSV text into rows that remember their line numbers, and hands out cells by column name,
 * converted to the type of the field. The constructor splits the text at newlines and feeds each
 * line to Parser, whose callbacks gather cells until a row ends. It then holds every row to the
 * header's width, which lets Cell use a heading's position as an index into any row.
 */
#include "engine/data/Csv.h"

#include <algorithm>
#include <utility>

#include <csv.h>
#include <fmt/format.h>

#include "engine/base/Format.h"
#include "engine/base/Numbers.h"
#include "engine/base/RegularFile.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

// Feeds libcsv a line at a time, so that each row knows the line it starts on.
struct CsvSheet::Parser {
    csv_parser parser{};
    std::vector<Line> lines;
    Line current;
    int lineNumber = 0;

    Parser() {
        // Strict mode makes a misplaced quotation mark an error, and CSV_STRICT_FINI does the same
        // for one still open at the end.
        csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI);
        // libcsv trims spaces and tabs around unquoted cells unless told that no character is a
        // space.
        csv_set_space_func(&parser, [](unsigned char) { return 0; });
    }
    ~Parser() { csv_free(&parser); }

    bool Feed(std::string_view line) {
        ++lineNumber;
        if (current.cells.empty()) current.number = lineNumber;
        // Split took the newline off, so it is fed back: it ends the row, or joins the cell when
        // inside quotes. After a carriage return has ended the row, libcsv skips it.
        return csv_parse(&parser, line.data(), line.size(), OnCell, OnRowEnd, this) == line.size() &&
               csv_parse(&parser, "\n", 1, OnCell, OnRowEnd, this) == 1;
    }
    bool Finish() { return csv_fini(&parser, OnCell, OnRowEnd, this) == 0; }

    static void OnCell(void* text, size_t size, void* self) {
        static_cast<Parser*>(self)->current.cells.emplace_back(std::string_view(static_cast<char*>(text), size));
    }
    static void OnRowEnd(int /*terminator*/, void* self) {
        auto& state = *static_cast<Parser*>(self);
        Line line = std::exchange(state.current, {});
        // Spreadsheets write a blank row as a row of commas.
        if (!std::ranges::all_of(line.cells, &std::string::empty)) state.lines.push_back(std::move(line));
    }
};

// Only a regular file is read, and never past kLargestSheet (see RegularFile).
CsvSheet CsvSheet::Load(const std::filesystem::path& file) {
    const RegularFile read = RegularFile::Read(file, kLargestSheet);
    std::string problem;
    switch (read.fault) {
        case RegularFile::Fault::kNone: return {file.filename().string(), read.text};
        case RegularFile::Fault::kUnreadable: problem = "cannot be read"; break;
        case RegularFile::Fault::kNotRegular: problem = "is no regular file"; break;
        case RegularFile::Fault::kTooLarge:
            problem = fmt::format("is larger than a table may be, {} bytes", kLargestSheet);
            break;
    }
    throw DataError(fmt::format("{} {}", file.string(), problem));
}

CsvSheet::CsvSheet(std::string name, std::string_view text) : name_(std::move(name)) {
    const auto fail = [this](int line, std::string_view problem) {
        throw DataError(fmt::format("{}, line {}: {}", name_, line, problem));
    };
    // Left in place, the mark would become part of the first heading, and Cell would not find that
    // column.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

    Parser parser;
    for (const std::string_view line : Split(text, '\n')) {
        if (!parser.Feed(line)) fail(parser.lineNumber, "a quotation mark is out of place");
        // A line that really holds U+FFFD is refused too.
        if (DecodeUtf8(line).find(U'\uFFFD') != std::u32string::npos) fail(parser.lineNumber, "this is not UTF-8");
    }
    if (!parser.Finish()) fail(parser.current.number, "a quotation mark is never closed");

    lines_ = std::move(parser.lines);
    // Rows subtracts the header from the count, which would wrap around with no lines at all.
    if (lines_.empty()) fail(1, "the header row is missing");
    const size_t columns = lines_.front().cells.size();
    for (const auto& [number, cells] : lines_) {
        if (cells.size() != columns) fail(number, fmt::format("{} cells under {} headings", cells.size(), columns));
    }
}

// Row 0 is lines_[1]. The row must exist, as it is not checked here; of two equal headings the
// first counts.
const std::string& CsvSheet::Cell(size_t row, std::string_view column) const {
    const auto& [number, headings] = lines_.front();
    const auto heading = std::ranges::find(headings, column);
    if (heading == headings.end()) throw DataError(fmt::format("{}, line {}: no column {}", name_, number, column));
    return lines_[row + 1].cells[heading - headings.begin()];
}

template <class Number>
Number CsvSheet::NumberIn(size_t row, std::string_view column) const {
    const auto number = ParseNumber<Number>(Cell(row, column));
    if (!number) Fail(row, column, std::is_integral_v<Number> ? "is not an integer" : "is not a number");
    return *number;
}

void CsvSheet::Get(size_t row, std::string_view column, int& field) const {
    field = NumberIn<int>(row, column);
}

void CsvSheet::Get(size_t row, std::string_view column, float& field) const {
    field = NumberIn<float>(row, column);
}

void CsvSheet::Get(size_t row, std::string_view column, double& field) const {
    field = NumberIn<double>(row, column);
}

void CsvSheet::Fail(size_t row, std::string_view column, std::string_view problem) const {
    throw DataError(fmt::format("{}, line {}, column {}: \"{}\" {}", name_, lines_[row + 1].number, column,
                                Cell(row, column), problem));
}
