/*
 * Holds a colour as four floats, opaque white by default, with bytes of 0 to 255 scaled to 0 to 1.
 */
#pragma once

#include <optional>
#include <string_view>

struct Colour {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Colour Bytes(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    // "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Colour> Parse(std::string_view text);
    // A colour of the theme, by name.
    static Colour Named(std::string_view name);
    // Nothing clamps `share`: 0 gives `from`, 1 gives `to`, and values outside extrapolate.
    static Colour Mix(Colour from, Colour to, float share);

    constexpr Colour WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Colour&) const = default;
};
