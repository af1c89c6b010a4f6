/*
 * Damages a JSON or CSV text in one random place and returns it with a description of what was
 * done. The same generator state gives the same damage, so a failing test can be repeated from its
 * seed. The JSON side walks a parsed tree down to one value; the CSV side swaps string views of
 * the original rows and joins them again.
 */
#include "support/Mutations.h"

#include <array>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/base/Format.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr std::array kOddJson{"null",        "0",    "-1",     "1",   "7",    "99999",         "2147483647",
                              "-2147483648", "1e30", "-1e30",  "0.5", "true", "false",         R"("")",
                              R"("货")",     "[]",   "[null]", "[0]", "{}",   R"({"1":null})", R"({"x":{}})"};
constexpr std::array kOddCells{"",    "0",   "-1", "1",  "99999",   "2147483647", "1e30",
                               "0.5", "nan", "x",  "\"", "\"1,2\"", "{0}{9}",     "\xFF"};

template <class Items>
auto& AnyOf(Items& items, RandomGenerator& random) {
    return *std::next(items.begin(), random.Range(0, static_cast<int>(items.size())));
}

}  // namespace

Mutation MutateJson(const std::string& json, RandomGenerator& random) {
    // Range leaves out its upper bound, so a text of 10 characters keeps 1 to 9 of them.
    if (random.Range(0, 20) == 0) return {json.substr(0, random.Range(1, static_cast<int>(json.size()))), "cut short"};
    Json root = Json::parse(json);
    Json* parent = &root;
    // Only an empty root ends this loop: the walk goes down into filled children alone, and every
    // other branch returns.
    for (std::string path; !parent->empty();) {
        const auto place = std::next(parent->begin(), random.Range(0, static_cast<int>(parent->size())));
        path += "/" + (parent->is_object() ? place.key() : std::to_string(place - parent->begin()));
        // A filled object or array is entered four times in five; otherwise it is itself replaced
        // or removed.
        if (place->is_structured() && !place->empty() && random.Range(0, 5) > 0) {
            parent = &*place;
        } else if (random.Range(0, 8) == 0) {
            parent->erase(place);
            return {root.dump(), path + " removed"};
        } else {
            const char* odd = AnyOf(kOddJson, random);
            *place = Json::parse(odd);
            return {root.dump(), path + " = " + odd};
        }
    }
    return {json, "unchanged"};
}

Mutation MutateCsv(const std::string& csv, RandomGenerator& random) {
    std::vector<std::string_view> rows = Split(csv, '\n');
    // A reference into rows, so that the exchange below changes what is joined at the end.
    std::string_view& row = AnyOf(rows, random);
    std::vector<std::string_view> cells = Split(row, ',');
    AnyOf(cells, random) = AnyOf(kOddCells, random);
    // Way 0 empties the row but leaves its line break, 1 doubles it, and the other eight write the
    // changed cell.
    const int way = random.Range(0, 10);
    const std::string changed = way == 0   ? ""
                                : way == 1 ? fmt::format("{0}\n{0}", row)
                                           : fmt::format("{}", fmt::join(cells, ","));
    // From here the row views the text of changed, which must therefore outlive the join.
    const std::string description = fmt::format("{} -> {}", std::exchange(row, changed), changed);
    return {fmt::format("{}", fmt::join(rows, "\n")), description};
}

// With ENDURANCE=50, 20 becomes 1000; zero, a negative number or a word counts as 1.
int Rounds(int usually) {
    const char* factor = std::getenv("ENDURANCE");
    return usually * (factor ? std::max(1, std::atoi(factor)) : 1);
}
