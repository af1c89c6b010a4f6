#pragma once

#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "playtest/Play.h"

using Figures = std::vector<std::pair<std::string, double>>;

// The performance figures. Each ratio compares two things measured in this one run.
Figures Bench(const PlayOptions& options);
// The share of a processor that the screens a player leaves open the longest take, drawn in software at a window's
// size.
Figures BenchWindow(const PlayOptions& options);

// On the shop floor of a saved game, answers each line of `in` with the cost of a step over one more second, and the
// end of `in` with the memory in use. Bench runs this in a fresh process, taking turns with its own late shop.
void BenchShopSlices(const PlayOptions& options, std::istream& in, std::ostream& out);
