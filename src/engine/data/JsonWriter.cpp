#include "engine/data/JsonWriter.h"

#include <nlohmann/json.hpp>

#include "engine/base/Numbers.h"

using Json = nlohmann::ordered_json;

JsonWriter::JsonWriter() : root_(std::make_unique<Json>()) {}

JsonWriter::~JsonWriter() = default;

Json& JsonWriter::NextValue() {
    if (open_.empty()) return *root_;
    Json& parent = *open_.back();
    if (parent.is_array()) return parent.emplace_back();
    return parent.get_ref<Json::object_t&>().emplace_back(key_, nullptr).second;
}

void JsonWriter::PutNull() {
    NextValue();
}

void JsonWriter::Put(bool value) {
    NextValue() = value;
}

void JsonWriter::Put(int value) {
    NextValue() = value;
}

void JsonWriter::Put(std::int64_t value) {
    NextValue() = value;
}

void JsonWriter::Put(float value) {
    NextValue() = Widen(value);
}

void JsonWriter::Put(double value) {
    NextValue() = value;
}

void JsonWriter::Put(const std::string& value) {
    NextValue() = value;
}

void JsonWriter::BeginArray() {
    open_.push_back(&(NextValue() = Json::array()));
}

void JsonWriter::BeginObject(size_t memberCount) {
    open_.push_back(&(NextValue() = Json::object()));
    // An ordered object that grows copies all its members, deeply.
    open_.back()->get_ref<Json::object_t&>().reserve(memberCount);
}

std::string JsonWriter::Text() const {
    return root_->dump(-1, ' ', false, Json::error_handler_t::replace);
}
