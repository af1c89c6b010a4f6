#include "engine/data/JsonWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"

using Json = nlohmann::ordered_json;

// Numbers and texts are written by the JSON library, as they always were: the shortest digits that read back the same
// number, and a text's broken UTF-8 replaced rather than refused.
class JsonWriter::Scalars {
public:
    explicit Scalars(std::string& text)
        : serializer_(nlohmann::detail::output_adapter<char, std::string>(text), ' ', Json::error_handler_t::replace) {}

    void Put(const Json& value) { serializer_.dump(value, false, false, 0); }

private:
    nlohmann::detail::serializer<Json> serializer_;
};

namespace {

// Whether the JSON text of `text` is the text itself in quotes. Anything else goes to the library to escape.
bool IsPlain(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; });
}

// JSON has no number for NaN or the infinities, and a null where a number belongs makes the whole record unreadable. So
// such a value, which only a fault elsewhere can make, is stored as the nearest number there is: 0 for NaN, the largest
// of its type for an infinity. The warning names the fault, which the player would otherwise never hear of.
template <class Number>
Number Finite(Number value) {
    if (std::isfinite(value)) return value;
    Log::Warning("A number that is not finite ({}) is stored as the nearest finite one", value);
    if (std::isnan(value)) return 0;
    return std::copysign(std::numeric_limits<Number>::max(), value);
}

template <class Integer>
void AppendInteger(std::string& text, Integer value) {
    char digits[24];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    text.append(digits, end);
}

}  // namespace

void JsonWriter::PutText(std::string_view value) {
    if (!IsPlain(value)) return scalars_->Put(std::string(value));
    text_ += '"';
    text_ += value;
    text_ += '"';
}

JsonWriter::JsonWriter() : scalars_(std::make_unique<Scalars>(text_)) {}

JsonWriter::~JsonWriter() = default;

void JsonWriter::Separate() {
    if (open_.empty() || !open_.back().isArray) return;
    if (!std::exchange(open_.back().empty, false)) text_ += ',';
}

void JsonWriter::PutNull() {
    Separate();
    text_ += "null";
}

void JsonWriter::Put(bool value) {
    Separate();
    text_ += value ? "true" : "false";
}

void JsonWriter::Put(int value) {
    Separate();
    AppendInteger(text_, value);
}

void JsonWriter::Put(std::int64_t value) {
    Separate();
    AppendInteger(text_, value);
}

void JsonWriter::Put(float value) {
    Separate();
    scalars_->Put(Widen(Finite(value)));
}

void JsonWriter::Put(double value) {
    Separate();
    scalars_->Put(Finite(value));
}

void JsonWriter::Put(const std::string& value) {
    Separate();
    PutText(value);
}

void JsonWriter::BeginArray() {
    Separate();
    text_ += '[';
    open_.push_back({.isArray = true});
}

void JsonWriter::BeginObject() {
    Separate();
    text_ += '{';
    open_.push_back({.isArray = false});
}

void JsonWriter::Key(std::string_view key) {
    if (!std::exchange(open_.back().empty, false)) text_ += ',';
    PutText(key);
    text_ += ':';
}

void JsonWriter::End() {
    text_ += open_.back().isArray ? ']' : '}';
    open_.pop_back();
}
