#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/data/Fields.h"
#include "engine/data/JsonReader.h"
#include "engine/data/JsonWriter.h"

// JSON for RECORDs. A field may be a bool, a number, an enum (stored as its number), a string, another record, a
// std::optional or std::shared_ptr (null when empty), a vector, a std::array or a map with text keys.

// How a record's empty std::string fields are written.
enum class EmptyText { AsText, AsNull };

// What a null in a text stands for.
enum class Nulls {
    KeepStartValue,  // the field keeps its start value, as when the text lacks the member
    // Only an empty text, an empty std::optional or std::shared_ptr: where EmptyText::AsNull writes one. Anywhere else
    // a null is damage, like a value of the wrong kind, so it throws DataError.
    OnlyForEmpty,
};

namespace json_mapping {

template <class T>
concept Record = requires(T& record) {
    record.VisitFields(nullptr);
};
template <class T>
concept Optional = std::is_same_v<T, std::optional<typename T::value_type>>;
template <class T>
concept Shared = std::is_same_v<T, std::shared_ptr<typename T::element_type>>;
template <class T>
concept Map = requires {
    typename T::mapped_type;
};
template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::is_same_v<T, std::string>;
template <class T>
concept Growable = requires(T& list) {
    list.emplace_back();
};

template <class T>
bool IsEmptyText(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) return value.empty();
    return false;
}

template <class T>
void Write(JsonWriter& out, const T& value, EmptyText emptyText) {
    if constexpr (Scalar<T>) {
        out.Put(value);
    } else if constexpr (std::is_enum_v<T>) {
        out.Put(static_cast<int>(value));
    } else if constexpr (Optional<T> || Shared<T>) {
        value ? Write(out, *value, emptyText) : out.PutNull();
    } else if constexpr (Record<T>) {
        out.BeginObject();
        ForEachField(value, [&](std::string_view name, const auto& field) {
            out.Key(name);
            emptyText == EmptyText::AsNull&& IsEmptyText(field) ? out.PutNull() : Write(out, field, emptyText);
        });
        out.End();
    } else if constexpr (Map<T>) {
        out.BeginObject();
        for (const auto& [key, entry] : value) {
            out.Key(key);
            Write(out, entry, emptyText);
        }
        out.End();
    } else {
        out.BeginArray();
        for (const auto& item : value) Write(out, item, emptyText);
        out.End();
    }
}

template <class T>
void Read(const JsonReader& in, T& value, Nulls nulls) {
    if (in.IsNull()) {
        if constexpr (Optional<T> || Shared<T>) {
            value.reset();
        } else if constexpr (!std::is_same_v<T, std::string>) {
            if (nulls == Nulls::OnlyForEmpty) in.Fail("a value");
        }
    } else if constexpr (Scalar<T>) {  // NOLINT(bugprone-branch-clone): discarded branches all look empty
        in.Get(value);
    } else if constexpr (std::is_enum_v<T>) {
        int number = 0;
        in.Get(number);
        value = static_cast<T>(number);
    } else if constexpr (Optional<T>) {
        Read(in, value.emplace(), nulls);
    } else if constexpr (Shared<T>) {
        value = std::make_shared<typename T::element_type>();
        Read(in, *value, nulls);
    } else if constexpr (Record<T>) {
        in.RequireObject();
        ForEachField(value, [&](std::string_view name, auto& field) {
            in.WithMember(name, [&field, nulls](const JsonReader& member) { Read(member, field, nulls); });
        });
    } else if constexpr (Map<T>) {
        value.clear();
        in.ForEachMember([&](const JsonReader& member) {
            // Of several members of one name the last counts, whole: it starts afresh rather than over the one before.
            auto& entry = value[std::string(member.Key())];
            entry = typename T::mapped_type{};
            Read(member, entry, nulls);
        });
    } else if constexpr (Growable<T>) {
        value.clear();
        in.ForEachItem([&](const JsonReader& item) { Read(item, value.emplace_back(), nulls); });
    } else {
        size_t index = 0;
        in.ForEachItem([&](const JsonReader& item) {
            if (index == value.size()) item.Fail("the end of the array");
            Read(item, value[index++], nulls);
        });
    }
}

}  // namespace json_mapping

template <class T>
std::string ToJson(const T& record, EmptyText emptyText = EmptyText::AsText) {
    JsonWriter out;
    json_mapping::Write(out, record, emptyText);
    return out.Text();
}

// Whatever the text lacks keeps its start value, as does the rest of a short std::array, and so does what it holds as
// null where `nulls` allows one; members that match no field are skipped. Anything else that does not fit throws
// DataError.
template <class T>
T FromJson(std::string_view text, int mostValues = JsonReader::kAnySize, Nulls nulls = Nulls::KeepStartValue) {
    T record{};
    const auto read = [&](const JsonReader& root) {
        if (root.IsNull()) root.Fail("a record");
        json_mapping::Read(root, record, nulls);
    };
    JsonReader::Parse(text, read, mostValues);
    return record;
}
