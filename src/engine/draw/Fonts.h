#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/draw/TextStyle.h"

struct GlyphBitmap {
    int left = 0, top = 0;  // from the pen on the baseline, y down
    int width = 0, height = 0;
    std::vector<std::uint8_t> coverage;
    std::vector<std::uint32_t> colours;  // ARGB, in place of the coverage, for a glyph drawn in its own colours
};

// Measures and rasterises characters. The heading face borrows those it lacks from the bold one. Emoji are drawn in
// colour where a colour emoji font is installed, each as one picture however many characters it is made of.
class Fonts {
public:
    // Throws FatalError when a face is missing. Without the heading face, headings are set in the bold one.
    explicit Fonts(bool withHeading = true);
    ~Fonts();

    // In the game's own faces, which every machine that runs the game has.
    bool Has(char32_t character) const;
    // Whether `cluster`, what a reader sees as one character, is drawn as a picture in colour: where it holds what the
    // game's faces lack, or asks for the picture (U+FE0F), and the emoji font has it.
    bool InColour(std::u32string_view cluster) const;
    // For a font size of 1; the same at every window size, so that lines always break alike.
    float Advance(Typeface typeface, char32_t character);
    const GlyphBitmap& Bitmap(Typeface typeface, char32_t character, int pixels, int outline);
    // Of a cluster in colour, which sits in the square of a Chinese character.
    float Advance(std::u32string_view cluster);
    const GlyphBitmap& Bitmap(std::u32string_view cluster, int pixels);

private:
    class Face;
    class ColourFace;
    Face& FaceFor(Typeface typeface, char32_t character) const;

    std::array<std::unique_ptr<Face>, 3> faces_;
    std::unique_ptr<ColourFace> emoji_;
    mutable std::unordered_map<char32_t, bool> singleInColour_;
    std::map<std::tuple<Typeface, char32_t, int, int>, GlyphBitmap> bitmaps_;
    std::map<std::pair<std::u32string, int>, GlyphBitmap, std::less<>> pictures_;
};
