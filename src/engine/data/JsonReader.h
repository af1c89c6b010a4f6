#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

struct JsonValue;

// One value of a parsed JSON text. Asking for the wrong kind throws a DataError with the value's path.
class JsonReader {
public:
    using Visit = std::function<void(const JsonReader&)>;

    static constexpr int kAnySize = std::numeric_limits<int>::max();

    // In time and memory in proportion to the text. A stranger's text still gets a limit on its values, since a
    // record's every field looks among all the members of its object.
    static void Parse(std::string_view text, const Visit& visitRoot, int mostValues = kAnySize);

    bool IsNull() const;
    void Get(bool& target) const;
    void Get(int& target) const;
    void Get(std::int64_t& target) const;
    void Get(float& target) const;
    void Get(double& target) const;
    void Get(std::string& target) const;

    void ForEachItem(const Visit& visit) const;
    void ForEachMember(const Visit& visit) const;
    // Visits nothing when the object has no such member, and only the last of several.
    void WithMember(std::string_view key, const Visit& visit) const;
    void RequireObject() const;
    // Its name in the object around it.
    std::string_view Key() const { return key_; }

    [[noreturn]] void Fail(std::string_view expected) const;

private:
    JsonReader(const JsonValue& value, const JsonReader* parent, std::string_view key)
        : value_(value), parent_(parent), key_(key) {}
    std::string Path() const;
    // A number smaller than `bound` in size.
    double Number(double bound) const;
    template <class Integer>
    Integer Whole() const;

    const JsonValue& value_;
    const JsonReader* parent_;
    std::string_view key_;
};
