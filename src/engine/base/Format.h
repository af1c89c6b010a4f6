#pragma once

#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

// Floats show up to seven significant digits and no trailing zeros.
template <class T>
std::string ToText(const T& value) {
    if constexpr (std::is_floating_point_v<T>) {
        return fmt::format("{:.7g}", value == 0 ? T{} : value);
    } else {
        return fmt::format("{}", value);
    }
}

std::string FillPlaceholders(std::string_view pattern, std::span<const std::string> values);

// Fills {0}, {1} ... of a player-facing text. A placeholder without a value stays as it is.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const std::vector<std::string> values{ToText(args)...};
    return FillPlaceholders(pattern, values);
}

// Keeps empty pieces.
std::vector<std::string_view> Split(std::string_view text, char separator);

// Texts are UTF-8 and are measured in characters. Broken bytes read as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
size_t CharacterCount(std::string_view text);
// At most `count` characters, and never part of what a reader sees as one, such as a family of people joined into one
// picture, a flag, or a letter with its accent.
std::string FirstCharacters(std::string_view text, size_t count);
// How many characters the first of those takes, and where the last begins.
size_t GraphemeLength(std::u32string_view characters);
size_t LastGraphemeStart(std::u32string_view characters);
