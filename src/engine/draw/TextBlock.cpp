/*
 * Turns text with colour tags into placed glyphs and paints them into a picture. Set runs the
 * stages: ReadColourTags yields styled characters, the fonts give their advances, BreakLines cuts
 * them into lines, and each glyph gets a pen position. The vectors of characters, advances and
 * pictures share one index throughout. Set works in the units of the style, and only Paint
 * multiplies by pixelsPerPixel, so one block can be painted at several scales.
 */
#include "engine/draw/TextBlock.h"

#include <algorithm>
#include <cmath>

#include <linebreak.h>

#include "engine/Game.h"
#include "engine/base/Format.h"
#include "engine/draw/Fonts.h"

namespace {

// A Chinese character's square reaches from 0.12 of its size below the baseline to 0.88 above.
constexpr float kBaselineBelowMiddle = 0.38f;

struct Line {
    size_t begin, end;
    float width;
};

// The characters that a reader sees as one, such as an emoji made of several, stay on one line: `pictures` holds how
// many characters each picture in colour takes, and 0 elsewhere.
std::vector<char> BreakChances(const std::vector<StyledCharacter>& characters, const std::vector<size_t>& pictures) {
    // The libunibreak of Debian 12 predates the letters that make up flags, and stops the program with a failed
    // assertion on one. A flag may break from its neighbours as any other emoji does.
    constexpr char32_t kFirstFlagLetter = 0x1F1E6, kLastFlagLetter = 0x1F1FF, kAnyEmoji = 0x1F600;
    std::vector<utf32_t> codes;
    for (const StyledCharacter& character : characters) {
        const bool flag = character.code >= kFirstFlagLetter && character.code <= kLastFlagLetter;
        codes.push_back(flag ? kAnyEmoji : character.code);
    }
    std::vector<char> chances(codes.size());
    init_linebreak();
    // chances[i] tells of the break after character i.
    set_linebreaks_utf32(codes.data(), codes.size(), "zh", chances.data());
    // A hyphen that begins a word stays with it, as newer line-breaking rules have it: an option such as --data-dir, or
    // the -R of a command, is never split after its dashes.
    const auto hyphen = [&](size_t i) { return codes[i] == U'-' || codes[i] == U'\u2010'; };
    for (size_t i = 0, run = 0; i + 1 < codes.size(); ++i) {
        run = hyphen(i) ? run + 1 : 0;  // the hyphens in a row that end here
        // In "x --data-dir" the run of two follows a space, so "--" stays with "data"; the later
        // hyphen follows a letter and keeps its chance.
        const bool wordStart = run > 0 && (run == i + 1 || codes[i - run] == U' ');
        if (wordStart && !hyphen(i + 1) && codes[i + 1] != U' ') chances[i] = LINEBREAK_NOBREAK;
    }
    for (size_t i = 0; i < pictures.size(); ++i) {
        // A picture of three characters loses the chances after its first and second; the one
        // after its third stands.
        for (size_t inside = 1; inside < pictures[i]; ++inside) chances[i + inside - 1] = LINEBREAK_NOBREAK;
    }
    return chances;
}

std::vector<Line> BreakLines(const std::vector<StyledCharacter>& characters, const std::vector<float>& advances,
                             const std::vector<size_t>& pictures, float room) {
    std::vector<Line> lines;
    std::vector<char> chances;  // most texts fit one line and never need them
    for (size_t begin = 0; begin < characters.size();) {
        size_t end = begin;
        float width = 0;
        // The first character is taken even when it is wider than the room, so a narrow room
        // cannot stall the loop.
        while (end < characters.size() && characters[end].code != '\n' &&
               (end == begin || width + advances[end] <= room)) {
            width += advances[end++];
        }
        // Steps over the newline or space that ended the line. A newline at the very end of the
        // text thus adds no empty line.
        size_t next = end + 1;
        if (end < characters.size() && characters[end].code != '\n' && characters[end].code != ' ') {
            if (chances.empty()) chances = BreakChances(characters, pictures);
            // Goes back to the last chance to break. For "aaa bbb" with advances of 10 and room
            // for 50, the first pass takes "aaa b"; the chance after the space puts next at 4, and
            // the width falls to 40, trailing space included.
            next = end;
            while (next > begin && chances[next - 1] != LINEBREAK_ALLOWBREAK) --next;
            if (next == begin) next = end;  // one word longer than the line
            while (end > next) width -= advances[--end];
        }
        lines.push_back({begin, end, width});
        begin = next;
    }
    return lines;
}

// Lays the glyph over what the picture holds: one colour through its coverage, or its own colours faded by the
// colour's alpha.
void Stamp(Picture& picture, const GlyphBitmap& glyph, int penX, int penY, Colour colour) {
    const int left = penX + glyph.left, top = penY + glyph.top;
    const int firstX = std::max(0, -left), lastX = std::min(glyph.width, picture.width - left);
    const bool inColour = !glyph.colours.empty();
    for (int y = std::max(0, -top); y < std::min(glyph.height, picture.height - top); ++y) {
        const std::uint8_t* coverage = inColour ? nullptr : glyph.coverage.data() + y * glyph.width;
        const std::uint32_t* colours = inColour ? glyph.colours.data() + y * glyph.width : nullptr;
        std::uint32_t* row = picture.pixels.data() + (top + y) * picture.width;
        for (int x = firstX; x < lastX; ++x) {
            if (inColour) {
                const std::uint32_t own = colours[x];
                colour = {(own >> 16 & 0xFF) / 255.f, (own >> 8 & 0xFF) / 255.f, (own & 0xFF) / 255.f, colour.a};
            }
            const std::uint8_t covered = inColour ? static_cast<std::uint8_t>(colours[x] >> 24) : coverage[x];
            if (covered == 0) continue;
            std::uint32_t& pixel = row[left + x];
            // Colours are not premultiplied, so each counts by its share of the joint alpha: red
            // at half coverage over opaque black gives half red, while over an empty pixel it
            // stays full red.
            const float over = covered / 255.f * colour.a, under = (pixel >> 24) / 255.f * (1 - over);
            // Leaves before mix, which would divide zero by zero on an empty pixel.
            if (over <= 0) continue;
            const auto mix = [&](float channel, int shift) {
                const float mixed = (channel * 255 * over + (pixel >> shift & 0xFF) * under) / (over + under);
                return static_cast<std::uint32_t>(std::clamp(mixed, 0.f, 255.f)) << shift;
            };
            pixel = static_cast<std::uint32_t>((over + under) * 255) << 24 | mix(colour.r, 16) | mix(colour.g, 8) |
                    mix(colour.b, 0);
        }
    }
}

}  // namespace

std::vector<StyledCharacter> ReadColourTags(std::string_view text, bool plain) {
    constexpr std::string_view kOpen = "<color=", kClose = "</color>";
    std::vector<StyledCharacter> characters;
    std::vector<Colour> open;
    while (!text.empty()) {
        // A tag without an end, or whose colour does not parse, falls through to the text, as do a
        // closing tag with none open and, when plain, every tag.
        const size_t tagEnd = !plain && text.starts_with(kOpen) ? text.find('>') : std::string_view::npos;
        const auto colour = tagEnd == std::string_view::npos
                                ? std::nullopt
                                : Colour::Parse(text.substr(kOpen.size(), tagEnd - kOpen.size()));
        if (colour) {
            open.push_back(*colour);
            text.remove_prefix(tagEnd + 1);
        } else if (!open.empty() && text.starts_with(kClose)) {
            open.pop_back();
            text.remove_prefix(kClose.size());
        } else {
            // Searching from 1 takes along a '<' that begins no tag, so the loop always moves
            // forward: "a<b" is read as "a" and "<b".
            const std::string_view run = text.substr(0, text.find('<', 1));
            for (const char32_t code : DecodeUtf8(run)) {
                if (code >= ' ' || code == '\n')
                    characters.push_back({code, open.empty() ? std::nullopt : std::optional(open.back())});
            }
            text.remove_prefix(run.size());
        }
    }
    return characters;
}

TextBlock TextBlock::Set(std::string_view text, const TextStyle& style, float width) {
    return Set(text, style, width, Game::Current().Own<Fonts>());
}

TextBlock TextBlock::Set(std::string_view text, const TextStyle& style, float width, Fonts& fonts) {
    const std::vector<StyledCharacter> characters = ReadColourTags(text, style.plain);
    std::u32string codes;
    for (const auto& character : characters) codes += character.code;
    // A picture in colour takes the advance of all its characters.
    std::vector<float> advances(characters.size());
    // Set at a picture's first character; its others keep 0 here and in advances, so the picture's
    // width counts once.
    std::vector<size_t> pictures(characters.size());
    for (size_t i = 0; i < characters.size();) {
        const std::u32string_view rest = std::u32string_view(codes).substr(i);
        const std::u32string_view cluster = rest.substr(0, GraphemeLength(rest));
        if (fonts.InColour(cluster)) {
            pictures[i] = cluster.size();
            advances[i] = fonts.Advance(cluster) * style.fontSize;
            i += cluster.size();
            continue;
        }
        for (const size_t end = i + cluster.size(); i < end; ++i) {
            advances[i] = fonts.Advance(style.font, codes[i]) * style.fontSize;
        }
    }
    // Slack for sums of floats, so that a width taken from a text's own size does not wrap it.
    constexpr float kRounding = 0.5f;
    const std::vector<Line> lines =
        BreakLines(characters, advances, pictures, style.wrap ? width + kRounding : INFINITY);

    TextBlock block{.style = style};
    const float pitch = style.fontSize * style.lineHeight;
    for (const Line& line : lines) block.size.x = std::max(block.size.x, line.width);
    for (const Line& line : lines) {
        // Align counts 0, 1, 2: a line of 60 in a block of 100 starts at 0, 20 or 40. size.y is
        // still the top of this line. A character's middle lies (0.88 - 0.12) / 2 = 0.38 of its
        // size above the baseline, so the baseline goes that far below the middle of the line.
        Vec2 pen{(block.size.x - line.width) * static_cast<int>(style.align) / 2,
                 block.size.y + pitch / 2 + style.fontSize * kBaselineBelowMiddle};
        // Characters inside a picture hold 0 as ordinary ones do; pictureEnd tells them apart.
        for (size_t i = line.begin, pictureEnd = 0; i < line.end; pen.x += advances[i++]) {
            if (pictures[i] > 0) {
                block.glyphs.push_back({characters[i], pen, codes.substr(i, pictures[i])});
                pictureEnd = i + pictures[i];
            } else if (i >= pictureEnd) {
                block.glyphs.push_back({characters[i], pen});
            }
        }
        block.size.y += pitch;
    }
    const Colour rim = style.outlineColor;
    // The text comes last, so spaces in it cannot blur the fields before it.
    block.key = fmt::format("{} {} {} {} {} {} {} {} {} {} {} {}", block.size.x, block.size.y,
                            static_cast<int>(style.font), style.fontSize, static_cast<int>(style.align), style.outline,
                            rim.r, rim.g, rim.b, rim.a, style.plain, text);
    return block;
}

Picture TextBlock::Paint(Colour colour, float pixelsPerPixel) const {
    return Paint(colour, pixelsPerPixel, Game::Current().Own<Fonts>());
}

Picture TextBlock::Paint(Colour colour, float pixelsPerPixel, Fonts& fonts) const {
    const auto pixels = [pixelsPerPixel](float length) {
        return static_cast<int>(std::lround(length * pixelsPerPixel));
    };
    // At least one pixel each way, so that an empty text at a tiny scale still gives a picture
    // with a size.
    Picture picture{std::max(1, pixels(size.x + 2 * Margin())), std::max(1, pixels(size.y + 2 * Margin()))};
    picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);

    const auto stampAll = [&](int outline) {
        for (const auto& [character, pen, inColour] : glyphs) {
            // A picture in colour keeps its own colours, and has no outline.
            if (!inColour.empty() && outline > 0) continue;
            const int size = std::max(1, pixels(style.fontSize));
            const GlyphBitmap& bitmap = inColour.empty() ? fonts.Bitmap(style.font, character.code, size, outline)
                                                         : fonts.Bitmap(inColour, size);
            // A tag's colour wins over the one passed in, but the outline has a single colour
            // throughout.
            Stamp(picture, bitmap, pixels(pen.x + Margin()), pixels(pen.y + Margin()),
                  outline > 0 ? style.outlineColor : character.colour.value_or(colour));
        }
    };
    // All outlines go down before any character, so none covers its neighbour's strokes. A thin
    // one is still at least a pixel wide.
    if (style.outline > 0) stampAll(std::max(1, pixels(style.outline)));
    stampAll(0);
    return picture;
}
