#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "playtest/check/Findings.h"

class Tables;

// References between tables, the rows that the rules count on, list cells, placeholders and pictures.
void CheckTables(const Tables& tables, Findings& findings);

// Items, people, careers, events and endings that no play can reach. It follows references, which must be sound.
void CheckReach(const Tables& tables, Findings& findings);

// The text ids, constants, resource paths and clips that one source file names. `sharedNames` is the code in which to
// look up a clip name that the file itself does not define.
void CheckSource(std::string_view name, std::string_view code, std::string_view sharedNames, const Tables& tables,
                 Findings& findings);
std::vector<std::string> StringLiterals(std::string_view code);

// How many values a text needs: one more than its highest placeholder.
int PlaceholderCount(std::string_view text);

// Everything, on the running game's assets and the sources it was built from.
Findings CheckEverything();
