#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/Picture.h"
#include "engine/draw/TextStyle.h"

class Fonts;

struct StyledCharacter {
    char32_t code;
    std::optional<Colour> colour;  // from a tag
};

// Reads <color=#RRGGBB> ... </color>. Whatever is not such a tag is text.
std::vector<StyledCharacter> ReadColourTags(std::string_view text, bool plain);

// A text set in lines.
struct TextBlock {
    struct Glyph {
        StyledCharacter character;
        Vec2 pen;                // on the baseline, from the block's top left corner, y down
        std::u32string picture;  // the characters drawn as one in colour, from `character` on; empty for the others
    };

    // In the game's fonts, or in `fonts` where there is no game, as when it has stopped.
    static TextBlock Set(std::string_view text, const TextStyle& style, float width);
    static TextBlock Set(std::string_view text, const TextStyle& style, float width, Fonts& fonts);

    // Without the room between lines that lies above the first and below the last.
    float InkHeight() const { return size.y - style.fontSize * (style.lineHeight - 1); }
    // The room that Paint leaves on every side for outlines and slanted strokes.
    float Margin() const { return style.outline + style.fontSize / 4; }
    Picture Paint(Colour colour, float pixelsPerPixel) const;
    Picture Paint(Colour colour, float pixelsPerPixel, Fonts& fonts) const;

    TextStyle style;
    std::vector<Glyph> glyphs;
    Vec2 size{};
    std::string key;  // equal for blocks that look the same
};
