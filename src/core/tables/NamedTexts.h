#pragma once

#include <span>
#include <string_view>

// A text id that the code names in a `namespace text { constexpr int kName = id; }` block: `file` is its source file
// under src/ and `line` the line of its definition.
struct NamedText {
    int id;
    std::string_view name;
    std::string_view file;
    int line;
};

// Every text id that the code names, gathered from the sources when the game is built (cmake/NamedTexts.cmake), in
// order of file and line. Reading the tables refuses a text table without a row for each.
std::span<const NamedText> NamedTexts();
