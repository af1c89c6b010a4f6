#pragma once

#include <map>
#include <string_view>

#include "engine/data/Csv.h"

class Tables;

// The sheets that the tables were read from, by table name, to report a fault at its line.
using Sheets = std::map<std::string_view, CsvSheet>;

// Once every table is indexed: each reference finds its row, each text has the values its placeholders need, each text
// id that the code names (NamedTexts.h) has its row, each picture that a row names exists, the rows that the rules
// count through are there, and no chain of steps (the tutorial's pages, the careers' promotions) leads back to a step
// before. The first fault throws DataError with file, line, column and value, as a bad cell does; a missing row of the
// rules or of the code names its table and id, and the code's also where the code names it.
void CheckReferences(const Tables& tables, const Sheets& sheets);

// How many values a text needs: one more than its highest placeholder.
int PlaceholderCount(std::string_view text);
