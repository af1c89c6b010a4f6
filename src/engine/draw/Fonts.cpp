/*
 * Measures characters and turns them into bitmaps through SDL_ttf, keeping each result for the
 * next request. A plain character goes through FaceFor to one of the text faces; a cluster that
 * InColour accepts goes to the colour face instead. Advances are taken at one large measuring size
 * and scaled to a font size of 1, while bitmaps are made for the pixel size asked for. Both kinds
 * of bitmap are cached up to a limit and then dropped together.
 */
#include "engine/draw/Fonts.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <unordered_map>
#include <utility>

#include <SDL_ttf.h>
#include <fmt/format.h>

#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/draw/Sdl.h"

namespace {

constexpr int kMeasuringSize = 500;
constexpr int kSimplifiedChineseFace = 2;
constexpr size_t kMostBitmaps = 4000;
constexpr size_t kMostPictures = 400;
// A Chinese character's square reaches 0.88 of its size above the baseline; a picture in colour fills that square.
constexpr float kSquareAboveBaseline = 0.88f;
constexpr char32_t kAsPicture = 0xFE0F;

// Takes the alpha of a rendered surface as coverage and cuts the empty rows above and below,
// keeping the full width. With ink in rows 3 to 9, top is 3 and the height 7. A blank surface ends
// with bottom at 0, so the height is 0 and no coverage is stored.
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

// Each pixel of the smaller picture is the mean of those it covers, weighed by their alpha, so that no dark rim grows
// round the edges.
std::vector<std::uint32_t> Shrunk(const SDL_Surface& surface, int width, int height) {
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<size_t>(width) * height);
    const auto* source = static_cast<const std::uint32_t*>(surface.pixels);
    for (int y = 0; y < height; ++y) {
        // Whole source rows are shared out by integer division, so 100 rows made into 30 give row
        // 1 the source rows 3 to 5. The lower bound of one row keeps the area from being empty
        // when the picture is enlarged, which would otherwise divide by zero below.
        const int top = y * surface.h / height, bottom = std::max(top + 1, (y + 1) * surface.h / height);
        for (int x = 0; x < width; ++x) {
            const int left = x * surface.w / width, right = std::max(left + 1, (x + 1) * surface.w / width);
            double alpha = 0, red = 0, green = 0, blue = 0;
            for (int row = top; row < bottom; ++row) {
                for (int column = left; column < right; ++column) {
                    const std::uint32_t pixel = source[row * surface.pitch / 4 + column];
                    const double a = pixel >> 24;
                    alpha += a;
                    red += a * (pixel >> 16 & 0xFF);
                    green += a * (pixel >> 8 & 0xFF);
                    blue += a * (pixel & 0xFF);
                }
            }
            // Colours are divided by the summed alpha but alpha by the pixel count: an opaque red
            // pixel beside a transparent one gives alpha 128 and still full red.
            const auto channel = [&](double sum, int shift) {
                return static_cast<std::uint32_t>(alpha > 0 ? std::lround(sum / alpha) : 0) << shift;
            };
            const auto mean = static_cast<std::uint32_t>(std::lround(alpha / ((bottom - top) * (right - left))));
            pixels.push_back(mean << 24 | channel(red, 16) | channel(green, 8) | channel(blue, 0));
        }
    }
    return pixels;
}

}  // namespace

// A font of pictures at one size, which SDL_ttf shapes, so that a family or a flag made of several characters becomes
// the one picture that the font has for it.
class Fonts::ColourFace {
public:
    // Nothing where the font is not installed.
    static std::unique_ptr<ColourFace> Open(const char* file) {
        std::error_code unknown;
        if (!std::filesystem::is_regular_file(file, unknown)) return nullptr;
        // SDL_ttf counts its initialisations, so each face makes its own and gives it back with
        // one TTF_Quit, on failure here or in the destructor.
        TTF_Init();
        TTF_Font* font = TTF_OpenFontRW(OpenForReading(file), 1, kMeasuringSize);
        if (!font) {
            TTF_Quit();
            return nullptr;
        }
        return std::unique_ptr<ColourFace>(new ColourFace(font));
    }
    ~ColourFace() {
        TTF_CloseFont(font_);
        TTF_Quit();
    }

    bool Has(char32_t character) const { return TTF_GlyphIsProvided32(font_, character); }

    // For a font size of 1.
    float Advance(std::u32string_view cluster) {
        const auto [known, added] = advances_.try_emplace(std::u32string(cluster));
        if (added) {
            int width = 0, height = 0;
            TTF_SizeUTF8(font_, EncodeUtf8(cluster).c_str(), &width, &height);
            // The width is stored as a share of the height; a cluster that cannot be measured
            // leaves the height at 0 and gets an advance of 0.
            known->second = height > 0 ? static_cast<float>(width) / height : 0;
        }
        return known->second;
    }

    // Renders at the measuring size and shrinks to a picture `pixels` high. At 50 pixels its top
    // lies 44 above the baseline.
    GlyphBitmap Render(std::u32string_view cluster, int pixels) {
        const SdlPtr<SDL_Surface> surface(
            TTF_RenderUTF8_Blended(font_, EncodeUtf8(cluster).c_str(), {255, 255, 255, 255}));
        // Shrunk reads 32-bit ARGB pixels, so a surface in another format gives an empty bitmap,
        // as a failed render does.
        if (!surface || surface->h == 0 || surface->format->format != SDL_PIXELFORMAT_ARGB8888) return {};
        GlyphBitmap bitmap{0, -static_cast<int>(std::lround(pixels * kSquareAboveBaseline)),
                           std::max(1, static_cast<int>(std::lround(pixels * Advance(cluster)))), pixels};
        bitmap.colours = Shrunk(*surface, bitmap.width, bitmap.height);
        return bitmap;
    }

private:
    explicit ColourFace(TTF_Font* font) : font_(font) {}

    TTF_Font* font_;
    std::map<std::u32string, float, std::less<>> advances_;
};

class Fonts::Face {
public:
    Face(const char* file, int index, const char* package) {
        TTF_Init();
        font_ = TTF_OpenFontIndexRW(OpenForReading(file), 1, kMeasuringSize, index);
        if (!font_) {
            // The destructor does not run when a constructor throws, so the initialisation is
            // given back here.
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
            // Render leaves the shared font at another size or with an outline, so both are set
            // back before measuring. An advance of 250 at size 500 is stored as 0.5.
            Use(kMeasuringSize, 0);
            TTF_GlyphMetrics32(font_, character, nullptr, nullptr, nullptr, nullptr, &advance);
            known->second = static_cast<float>(advance) / kMeasuringSize;
        }
        return known->second;
    }

    GlyphBitmap Render(char32_t character, int pixels, int outline) {
        // The metrics are read without the outline, which is then added by hand to the offsets.
        // With a baseline at 40, an outline of 2 and the first ink in row 10, top becomes 10 - 42
        // = -32. A glyph taller than the font's ascent pushes the baseline down, hence the larger
        // of the two.
        Use(pixels, 0);
        int leftmost = 0, topmost = 0;
        TTF_GlyphMetrics32(font_, character, &leftmost, nullptr, nullptr, &topmost, nullptr);
        const int baseline = std::max(TTF_FontAscent(font_), topmost);
        Use(pixels, outline);
        const SdlPtr<SDL_Surface> surface(TTF_RenderGlyph32_Blended(font_, character, {255, 255, 255, 255}));
        if (!surface) return {};
        GlyphBitmap bitmap = InkOf(*surface);
        // A glyph that reaches left of the pen moves the bitmap left by as much; one that starts
        // right of it has that gap inside the surface already.
        bitmap.left += std::min(leftmost, 0) - outline;
        bitmap.top -= baseline + outline;
        return bitmap;
    }

private:
    // Every change of size or outline goes through here, since the remembered values must match
    // the font's. They start at the size the font was opened with.
    void Use(int pixels, int outline) {
        if (std::exchange(pixels_, pixels) != pixels) TTF_SetFontSize(font_, pixels);
        if (std::exchange(outline_, outline) != outline) TTF_SetFontOutline(font_, outline);
    }

    TTF_Font* font_;
    int pixels_ = kMeasuringSize, outline_ = 0;
    std::unordered_map<char32_t, float> advances_;
};

// FaceFor indexes these by the value of Typeface, so their order must follow that enum. Only the
// heading face may be null.
Fonts::Fonts(bool withHeading)
    : faces_{std::make_unique<Face>(BODY_FONT, kSimplifiedChineseFace, "fonts-noto-cjk"),
             std::make_unique<Face>(BOLD_FONT, kSimplifiedChineseFace, "fonts-noto-cjk"),
             withHeading ? std::make_unique<Face>(HEADING_FONT, 0, "fonts-smiley-sans") : nullptr},
      emoji_(ColourFace::Open(EMOJI_FONT)) {}

Fonts::~Fonts() = default;

// Falls back to the bold face when the heading face is absent or lacks the character. The body and
// bold faces exist once the constructor has finished, so the call repeats at most once.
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
    // Clearing ends the life of every bitmap handed out before, so a caller must not keep the
    // reference across later calls. Insertions alone leave references in a map valid.
    if (bitmaps_.size() > kMostBitmaps) bitmaps_.clear();
    const auto [known, added] = bitmaps_.try_emplace({typeface, character, pixels, outline});
    if (added) known->second = FaceFor(typeface, character).Render(character, pixels, outline);
    return known->second;
}

bool Fonts::InColour(std::u32string_view cluster) const {
    if (!emoji_ || cluster.empty()) return false;
    // The emoji font needs to have only the first character; the rest may be joiners or selectors.
    // A heart followed by U+FE0F is a picture even if the body face has a heart.
    const auto inColour = [&] {
        if (!emoji_->Has(cluster.front())) return false;
        return std::ranges::any_of(cluster,
                                   [&](char32_t character) { return character == kAsPicture || !Has(character); });
    };
    // Nearly every text is made of single characters, and asked about again at each change.
    if (cluster.size() > 1) return inColour();
    const auto [known, added] = singleInColour_.try_emplace(cluster.front());
    if (added) known->second = inColour();
    return known->second;
}

// Only for a cluster that InColour has accepted: without an emoji font there is no face to ask.
// The same holds for the bitmap below.
float Fonts::Advance(std::u32string_view cluster) {
    return emoji_->Advance(cluster);
}

const GlyphBitmap& Fonts::Bitmap(std::u32string_view cluster, int pixels) {
    if (pictures_.size() > kMostPictures) pictures_.clear();
    const auto [known, added] = pictures_.try_emplace({std::u32string(cluster), pixels});
    if (added) known->second = emoji_->Render(cluster, pixels);
    return known->second;
}
