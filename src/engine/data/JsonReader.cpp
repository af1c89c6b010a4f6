#include "engine/data/JsonReader.h"

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/data/Record.h"

// A parsed value. An integer is kept as the text has it, so that one beyond what a double holds exactly is read back
// equal. An object keeps its members as the text has them, in order and with any repeated names, so that
// reading it takes no more than a look along them: a member that names a field is found from the end, so the last of
// several is the one that counts, as the writer of such a text would expect.
struct JsonValue {
    using Array = std::vector<JsonValue>;
    using Object = std::vector<std::pair<std::string, JsonValue>>;

    std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, Array, Object> content;

    template <class Kind>
    const Kind* As() const {
        return std::get_if<Kind>(&content);
    }
};

namespace {

// Tearing a tree down recurses, so a hostile text could otherwise exhaust the stack.
constexpr size_t kDeepestNesting = 64;
// Beyond this a double no longer holds every integer.
constexpr double kLargestExactInteger = 9007199254740992.0;
// Every number below this rounds to a finite float: it lies halfway between the largest float and the next power of
// two, where the float it would round to is infinite.
constexpr double kFloatBound = 0x1.ffffffp127;

// Builds the tree from the parser's events. nlohmann's own tree would look for an earlier member of the same name at
// each new one, which takes time with the square of an object's members.
class TreeBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit TreeBuilder(int mostValues) : valuesLeft_(mostValues) {}

    JsonValue TakeRoot() { return std::move(root_); }

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(std::int64_t{value}); }
    bool number_unsigned(number_unsigned_t value) override {
        if (value <= static_cast<number_unsigned_t>(std::numeric_limits<std::int64_t>::max())) {
            return Put(static_cast<std::int64_t>(value));
        }
        return Put(static_cast<double>(value));
    }
    bool number_float(number_float_t value, const string_t&) override { return Put(value); }
    bool string(string_t& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { throw DataError("the JSON text holds binary data"); }
    bool key(string_t& name) override {
        std::get<JsonValue::Object>(open_.back()->content).emplace_back(std::move(name), JsonValue{});
        return true;
    }
    bool start_object(std::size_t) override { return Open(JsonValue::Object()); }
    bool start_array(std::size_t) override { return Open(JsonValue::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        throw DataError(error.what());
    }

private:
    // Only the open value at the top grows, so the pointers to those around it stay good.
    JsonValue& Next() {
        if (--valuesLeft_ < 0) throw DataError("the JSON text holds too many values");
        if (open_.empty()) return root_;
        auto& content = open_.back()->content;
        if (auto* items = std::get_if<JsonValue::Array>(&content)) return items->emplace_back();
        return std::get<JsonValue::Object>(content).back().second;
    }

    template <class Value>
    bool Put(Value&& value) {
        Next().content = std::forward<Value>(value);
        return true;
    }

    template <class Container>
    bool Open(Container&& empty) {
        if (open_.size() == kDeepestNesting) throw DataError("the JSON text is nested too deeply");
        JsonValue& opened = Next();
        opened.content = std::forward<Container>(empty);
        open_.push_back(&opened);
        return true;
    }

    bool Close() {
        open_.pop_back();
        return true;
    }

    JsonValue root_;
    std::vector<JsonValue*> open_;
    int valuesLeft_;
};

// What was found where something else was expected.
std::string Described(const JsonValue& value) {
    if (value.As<JsonValue::Object>()) return "an object";
    if (value.As<JsonValue::Array>()) return "an array";
    if (const auto* text = value.As<std::string>()) return nlohmann::json(*text).dump();
    if (const auto* number = value.As<double>()) return fmt::format("{}", *number);
    if (const auto* integer = value.As<std::int64_t>()) return fmt::format("{}", *integer);
    if (const auto* flag = value.As<bool>()) return *flag ? "true" : "false";
    return "null";
}

}  // namespace

void JsonReader::Parse(std::string_view text, const Visit& visitRoot, int mostValues) {
    TreeBuilder builder(mostValues);
    nlohmann::json::sax_parse(text, &builder);
    const JsonValue document = builder.TakeRoot();
    visitRoot({document, nullptr, {}});
}

bool JsonReader::IsNull() const {
    return value_.As<std::nullptr_t>() != nullptr;
}

void JsonReader::Get(bool& target) const {
    const bool* value = value_.As<bool>();
    if (!value) Fail("true or false");
    target = *value;
}

double JsonReader::Number(double bound) const {
    if (const auto* integer = value_.As<std::int64_t>()) {
        if (std::abs(static_cast<double>(*integer)) >= bound) Fail("a smaller number");
        return static_cast<double>(*integer);
    }
    const double* value = value_.As<double>();
    if (!value) Fail("a number");
    if (std::abs(*value) >= bound) Fail("a smaller number");
    return *value;
}

template <class Integer>
Integer JsonReader::Whole() const {
    using Limits = std::numeric_limits<Integer>;
    if (const auto* integer = value_.As<std::int64_t>()) {
        if (*integer < Limits::min() || *integer > Limits::max()) Fail("a smaller number");
        return static_cast<Integer>(*integer);
    }
    // A number written with a fraction or an exponent is whole only while a double holds it exactly.
    const double* value = value_.As<double>();
    if (!value || *value != std::trunc(*value)) Fail("an integer");
    const double largest = std::min(static_cast<double>(Limits::max()), kLargestExactInteger);
    if (*value > largest || *value < -largest - 1) Fail("a smaller number");
    return static_cast<Integer>(*value);
}

void JsonReader::Get(int& target) const {
    target = Whole<int>();
}

void JsonReader::Get(std::int64_t& target) const {
    target = Whole<std::int64_t>();
}

void JsonReader::Get(float& target) const {
    target = static_cast<float>(Number(kFloatBound));
}

void JsonReader::Get(double& target) const {
    target = Number(std::numeric_limits<double>::infinity());
}

void JsonReader::Get(std::string& target) const {
    const std::string* value = value_.As<std::string>();
    if (!value) Fail("a text");
    target = *value;
}

void JsonReader::ForEachItem(const Visit& visit) const {
    const auto* items = value_.As<JsonValue::Array>();
    if (!items) Fail("an array");
    for (size_t i = 0; i < items->size(); ++i) visit({(*items)[i], this, std::to_string(i)});
}

void JsonReader::ForEachMember(const Visit& visit) const {
    RequireObject();
    for (const auto& [key, member] : *value_.As<JsonValue::Object>()) visit({member, this, key});
}

void JsonReader::WithMember(std::string_view key, const Visit& visit) const {
    const auto* members = value_.As<JsonValue::Object>();
    if (!members) return;
    for (auto member = members->rbegin(); member != members->rend(); ++member) {
        if (member->first == key) return visit({member->second, this, member->first});
    }
}

void JsonReader::RequireObject() const {
    if (!value_.As<JsonValue::Object>()) Fail("an object");
}

std::string JsonReader::Path() const {
    return parent_ ? fmt::format("{}/{}", parent_->Path(), key_) : "";
}

void JsonReader::Fail(std::string_view expected) const {
    throw DataError(fmt::format("{}: expected {}, found {}", parent_ ? Path() : "/", expected, Described(value_)));
}
