#include "engine/data/JsonReader.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/data/Record.h"

namespace {

using Json = nlohmann::ordered_json;

// Copying a value recurses, so a hostile text could otherwise exhaust the stack.
constexpr int kDeepestNesting = 64;
// Beyond this a double no longer holds every integer.
constexpr double kLargestExactInteger = 9007199254740992.0;

Json ParseDocument(std::string_view text, int mostValues) {
    try {
        return Json::parse(text, [&mostValues](int depth, Json::parse_event_t event, Json&) {
            using Event = Json::parse_event_t;
            const bool isValue = event == Event::value || event == Event::object_start || event == Event::array_start;
            if (isValue && --mostValues < 0) throw DataError("the JSON text holds too many values");
            if (depth > kDeepestNesting) throw DataError("the JSON text is nested too deeply");
            return true;
        });
    } catch (const Json::exception& error) {
        throw DataError(error.what());
    }
}

}  // namespace

void JsonReader::Parse(std::string_view text, const Visit& visitRoot, int mostValues) {
    const Json document = ParseDocument(text, mostValues);
    visitRoot({document, nullptr, {}});
}

bool JsonReader::IsNull() const {
    return value_.is_null();
}

void JsonReader::Get(bool& target) const {
    if (!value_.is_boolean()) Fail("true or false");
    target = value_.get<bool>();
}

double JsonReader::Number(double limit, bool whole) const {
    if (!value_.is_number()) Fail(whole ? "an integer" : "a number");
    const double number = value_.get<double>();
    if (whole && number != std::trunc(number)) Fail("an integer");
    if (number > limit || number < -limit - 1) Fail("a smaller number");
    return number;
}

void JsonReader::Get(int& target) const {
    target = static_cast<int>(Number(std::numeric_limits<int>::max(), true));
}

void JsonReader::Get(std::int64_t& target) const {
    target = static_cast<std::int64_t>(Number(kLargestExactInteger, true));
}

void JsonReader::Get(float& target) const {
    target = static_cast<float>(Number(std::numeric_limits<float>::max(), false));
}

void JsonReader::Get(double& target) const {
    target = Number(std::numeric_limits<double>::max(), false);
}

void JsonReader::Get(std::string& target) const {
    if (!value_.is_string()) Fail("a text");
    target = value_.get<std::string>();
}

void JsonReader::ForEachItem(const Visit& visit) const {
    if (!value_.is_array()) Fail("an array");
    for (size_t i = 0; i < value_.size(); ++i) visit({value_[i], this, std::to_string(i)});
}

void JsonReader::ForEachMember(const Visit& visit) const {
    RequireObject();
    for (const auto& [key, member] : value_.get_ref<const Json::object_t&>()) visit({member, this, key});
}

void JsonReader::WithMember(std::string_view key, const Visit& visit) const {
    const auto member = value_.find(key);
    if (member != value_.end()) visit({*member, this, key});
}

void JsonReader::RequireObject() const {
    if (!value_.is_object()) Fail("an object");
}

std::string JsonReader::Path() const {
    return parent_ ? fmt::format("{}/{}", parent_->Path(), key_) : "";
}

void JsonReader::Fail(std::string_view expected) const {
    const std::string found = value_.is_structured() ? fmt::format("an {}", value_.type_name()) : value_.dump();
    throw DataError(fmt::format("{}: expected {}, found {}", parent_ ? Path() : "/", expected, found));
}
