#pragma once

#include <string>

#include "engine/base/Random.h"

struct Mutation {
    std::string text, description;
};

// One value replaced by something odd or removed, or the whole text cut short.
Mutation MutateJson(const std::string& json, RandomGenerator& random);
// One cell replaced by something odd, or one row removed or repeated.
Mutation MutateCsv(const std::string& csv, RandomGenerator& random);

// How often a bounded endurance test goes round. ENDURANCE=50 in the environment makes it fifty times that.
int Rounds(int usually);
