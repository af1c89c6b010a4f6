#include "engine/draw/Fonts.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include <SDL_ttf.h>
#include <fmt/format.h>

#include "engine/base/Errors.h"
#include "engine/draw/Sdl.h"

namespace {

constexpr int kMeasuringSize = 500;
constexpr int kSimplifiedChineseFace = 2;
constexpr size_t kMostBitmaps = 4000;

GlyphBitmap InkOf(const SDL_Surface& surface) {
    const auto alphaAt = [&surface](int x, int y) {
        return static_cast<std::uint8_t>(static_cast<const std::uint32_t*>(surface.pixels)[y * surface.pitch / 4 + x] >>
                                         24);
    };
    int top = surface.h, bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (alphaAt(x, y) == 0) continue;
            top = std::min(top, y);
            bottom = y + 1;
            break;
        }
    }
    GlyphBitmap bitmap{0, top, surface.w, std::max(0, bottom - top)};
    bitmap.coverage.reserve(static_cast<size_t>(bitmap.width) * bitmap.height);
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < surface.w; ++x) bitmap.coverage.push_back(alphaAt(x, y));
    }
    return bitmap;
}

}  // namespace

class Fonts::Face {
public:
    Face(const char* file, int index, const char* package) {
        TTF_Init();
        font_ = TTF_OpenFontIndexRW(OpenForReading(file), 1, kMeasuringSize, index);
        if (!font_) {
            TTF_Quit();
            throw FatalError(fmt::format("the font {} is missing; it comes with the package {}", file, package),
                             Fault::MissingFont);
        }
        TTF_SetFontHinting(font_, TTF_HINTING_NONE);
    }
    ~Face() {
        TTF_CloseFont(font_);
        TTF_Quit();
    }

    bool Has(char32_t character) const { return TTF_GlyphIsProvided32(font_, character); }

    float Advance(char32_t character) {
        const auto [known, added] = advances_.try_emplace(character);
        if (added) {
            int advance = 0;
            Use(kMeasuringSize, 0);
            TTF_GlyphMetrics32(font_, character, nullptr, nullptr, nullptr, nullptr, &advance);
            known->second = static_cast<float>(advance) / kMeasuringSize;
        }
        return known->second;
    }

    GlyphBitmap Render(char32_t character, int pixels, int outline) {
        Use(pixels, 0);
        int leftmost = 0, topmost = 0;
        TTF_GlyphMetrics32(font_, character, &leftmost, nullptr, nullptr, &topmost, nullptr);
        const int baseline = std::max(TTF_FontAscent(font_), topmost);
        Use(pixels, outline);
        const SdlPtr<SDL_Surface> surface(TTF_RenderGlyph32_Blended(font_, character, {255, 255, 255, 255}));
        if (!surface) return {};
        GlyphBitmap bitmap = InkOf(*surface);
        bitmap.left += std::min(leftmost, 0) - outline;
        bitmap.top -= baseline + outline;
        return bitmap;
    }

private:
    void Use(int pixels, int outline) {
        if (std::exchange(pixels_, pixels) != pixels) TTF_SetFontSize(font_, pixels);
        if (std::exchange(outline_, outline) != outline) TTF_SetFontOutline(font_, outline);
    }

    TTF_Font* font_;
    int pixels_ = kMeasuringSize, outline_ = 0;
    std::unordered_map<char32_t, float> advances_;
};

Fonts::Fonts(bool withHeading)
    : faces_{std::make_unique<Face>(BODY_FONT, kSimplifiedChineseFace, "fonts-noto-cjk"),
             std::make_unique<Face>(BOLD_FONT, kSimplifiedChineseFace, "fonts-noto-cjk"),
             withHeading ? std::make_unique<Face>(HEADING_FONT, 0, "fonts-smiley-sans") : nullptr} {}

Fonts::~Fonts() = default;

Fonts::Face& Fonts::FaceFor(Typeface typeface, char32_t character) const {
    const auto& face = faces_[static_cast<int>(typeface)];
    return face && (typeface != Typeface::Heading || face->Has(character)) ? *face : FaceFor(Typeface::Bold, character);
}

bool Fonts::Has(char32_t character) const {
    return FaceFor(Typeface::Body, character).Has(character);
}

float Fonts::Advance(Typeface typeface, char32_t character) {
    return FaceFor(typeface, character).Advance(character);
}

const GlyphBitmap& Fonts::Bitmap(Typeface typeface, char32_t character, int pixels, int outline) {
    if (bitmaps_.size() > kMostBitmaps) bitmaps_.clear();
    const auto [known, added] = bitmaps_.try_emplace({typeface, character, pixels, outline});
    if (added) known->second = FaceFor(typeface, character).Render(character, pixels, outline);
    return known->second;
}
