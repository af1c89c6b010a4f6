#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/draw/TextStyle.h"

struct GlyphBitmap {
    int left = 0, top = 0;  // from the pen on the baseline, y down
    int width = 0, height = 0;
    std::vector<std::uint8_t> coverage;
};

// Measures and rasterises characters. The heading face borrows those it lacks from the bold one.
class Fonts {
public:
    // Throws FatalError when a face is missing. Without the heading face, headings are set in the bold one.
    explicit Fonts(bool withHeading = true);
    ~Fonts();

    bool Has(char32_t character) const;
    // For a font size of 1; the same at every window size, so that lines always break alike.
    float Advance(Typeface typeface, char32_t character);
    const GlyphBitmap& Bitmap(Typeface typeface, char32_t character, int pixels, int outline);

private:
    class Face;
    Face& FaceFor(Typeface typeface, char32_t character) const;

    std::array<std::unique_ptr<Face>, 3> faces_;
    std::map<std::tuple<Typeface, char32_t, int, int>, GlyphBitmap> bitmaps_;
};
