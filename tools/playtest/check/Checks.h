#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/NamedTexts.h"
#include "core/tables/References.h"
#include "playtest/check/Findings.h"

class Tables;

// The tables of `folder`, read as the start reads them: the first fault that would stop the start, with the same file,
// line and reason (ranges, references between tables, the rows that the rules count on, chains of steps, pictures).
void CheckTables(const std::filesystem::path& folder, Findings& findings);

// Items, people, careers, events and endings that no play can reach. It follows references, which must be sound.
void CheckReach(const Tables& tables, Findings& findings);

// The resource paths and clips that one source file names, and the values that it gives the texts it formats, found
// by name among `named` (reading the tables has found their rows). `sharedNames` is the code in which to look up a
// clip name that the file itself does not define.
void CheckSource(std::string_view name, std::string_view code, std::string_view sharedNames,
                 std::span<const NamedText> named, const Tables& tables, Findings& findings);
std::vector<std::string> StringLiterals(std::string_view code);

// Everything, on the running game's assets and the sources it was built from.
Findings CheckEverything();
