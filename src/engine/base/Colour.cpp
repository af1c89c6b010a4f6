/*
 * Turns hex text into a colour of four float channels, and blends two colours channel by channel,
 * alpha included.
 */
#include "engine/base/Colour.h"

#include <charconv>
#include <cmath>

std::optional<Colour> Colour::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    unsigned bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Six digits get an opaque alpha, so both lengths unpack alike: #FF8000 becomes 0xFF8000FF.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    return Bytes(bits >> 24, bits >> 16 & 0xFF, bits >> 8 & 0xFF, bits & 0xFF);
}

Colour Colour::Mix(Colour from, Colour to, float share) {
    return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share), std::lerp(from.b, to.b, share),
            std::lerp(from.a, to.a, share)};
}
