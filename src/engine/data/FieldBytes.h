#pragma once

#include <cstring>
#include <string>
#include <type_traits>

#include "engine/data/Json.h"

// The stored fields of records, value by value, as one row of bytes: a cheap way to tell whether records have changed
// since they were last stored. Two takes are equal only if the records would be written as the same JSON text (and
// they are finer still: 0 and -0 differ). The bytes come from the same field lists as the JSON, so no stored field can
// be left out, and from the values themselves, so no change escapes them, however it was made.
class FieldBytes {
public:
    // Replaces what was taken before, keeping the room it had.
    template <class... Records>
    void Take(const Records&... records) {
        bytes_.clear();
        (Append(records), ...);
    }

    bool operator==(const FieldBytes&) const = default;

private:
    template <class T>
    void AppendRaw(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);  // NOLINT: the bytes of a plain value
    }

    // Whatever can hold a varying number of values starts with that number, so that no two values read alike.
    template <class T>
    void Append(const T& value) {
        using namespace json_mapping;
        if constexpr (std::is_same_v<T, std::string>) {
            AppendRaw(value.size());
            bytes_.append(value);
        } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            AppendRaw(value);
        } else if constexpr (Optional<T> || Shared<T>) {
            AppendRaw(static_cast<bool>(value));
            if (value) Append(*value);
        } else if constexpr (Record<T>) {
            ForEachField(value, [this](std::string_view, const auto& field) { Append(field); });
        } else if constexpr (Map<T>) {
            AppendRaw(value.size());
            for (const auto& [key, entry] : value) {
                Append(key);
                Append(entry);
            }
        } else {
            AppendRaw(value.size());
            for (const auto& item : value) Append(item);
        }
    }

    std::string bytes_;
};
