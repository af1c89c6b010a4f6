#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>

// Nothing unless the whole text, blanks around it aside, is one finite number that fits the type.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end) return std::nullopt;
    if constexpr (std::is_floating_point_v<Number>) {
        if (!std::isfinite(number)) return std::nullopt;
    }
    return number;
}

// The double that prints as the float does: 0.1, not 0.10000000149.
inline double Widen(float value) {
    char digits[32];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return ParseNumber<double>({digits, end}).value_or(value);
}

// Truncates toward zero, and stops at the ends of int instead of overflowing.
inline int SaturatedInt(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

inline int SaturatingAdd(int a, int b) {
    return SaturatedInt(static_cast<double>(a) + b);
}
