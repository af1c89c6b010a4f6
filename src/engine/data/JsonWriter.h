#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// Builds a JSON text value by value, in the order given.
class JsonWriter {
public:
    JsonWriter();
    ~JsonWriter();

    void PutNull();
    void Put(bool value);
    void Put(int value);
    void Put(std::int64_t value);
    void Put(float value);
    void Put(double value);
    void Put(const std::string& value);

    void BeginArray();
    void BeginObject(size_t memberCount);
    // Names the next value of the open object.
    void Key(std::string_view key) { key_ = key; }
    void End() { open_.pop_back(); }

    std::string Text() const;

private:
    nlohmann::ordered_json& NextValue();

    std::unique_ptr<nlohmann::ordered_json> root_;
    std::vector<nlohmann::ordered_json*> open_;
    std::string_view key_;
};
