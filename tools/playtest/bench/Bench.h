#pragma once

#include <string>
#include <utility>
#include <vector>

#include "playtest/Play.h"

using Figures = std::vector<std::pair<std::string, double>>;

// The performance figures. Each ratio compares two things measured in this one run.
Figures Bench(const PlayOptions& options);

// The cost of a step on the shop floor of a saved game, and the memory in use. Bench runs this in a fresh process.
Figures BenchFreshShop(const PlayOptions& options);
