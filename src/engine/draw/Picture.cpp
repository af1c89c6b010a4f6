/*
 * Loads pictures in two stages. Load reads a header and remembers the size and file, without
 * pixels, and ReadFile decodes that file when the pixels are needed. Decode does both for bytes
 * already in memory, and Reduced makes a smaller copy from decoded pixels. The declared size is
 * checked before any decoding in Load and Decode.
 */
#include "engine/draw/Picture.h"

#include <array>
#include <map>

#include <SDL_image.h>

#include "engine/Game.h"
#include "engine/base/Errors.h"
#include "engine/base/RegularFile.h"
#include "engine/draw/Sdl.h"

namespace {

constexpr std::uint32_t kLargestSide = 4096;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";
// Enough for the signature and for the width and height, which end at byte 24.
constexpr size_t kPngHeaderBytes = 24;

struct Cache {
    std::map<std::string, std::shared_ptr<const Picture>, std::less<>> pictures;
};

std::uint32_t BigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    // Without the cast a byte of 0x80 or more could be negative and would set all the bits above
    // it.
    for (const char byte : bytes) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

using Sides = std::array<std::uint32_t, 2>;

// Steps from segment to segment until a frame header gives the size. A length counts its own two
// bytes but not the marker, so a segment at 2 with length 16 is followed by one at 20. The header
// stores height before width, so they are swapped here.
Sides JpegSides(std::string_view bytes) {
    for (size_t at = 2; at + 9 <= bytes.size() && bytes[at] == '\xFF'; at += 2 + BigEndian(bytes.substr(at + 2, 2))) {
        const std::uint32_t marker = BigEndian(bytes.substr(at + 1, 1));
        if (marker >= 0xC0 && marker <= 0xC2)
            return {BigEndian(bytes.substr(at + 7, 2)), BigEndian(bytes.substr(at + 5, 2))};
    }
    return {};
}

// From the header alone, so that a file which claims to be huge is never decoded. Zero for anything else.
Sides DeclaredSides(std::string_view bytes) {
    Sides sides{};
    if (bytes.size() >= kPngHeaderBytes && bytes.starts_with(kPngSignature)) {
        sides = {BigEndian(bytes.substr(16, 4)), BigEndian(bytes.substr(20, 4))};
    } else if (bytes.starts_with("\xFF\xD8")) {
        sides = JpegSides(bytes);
    }
    // A zero height clears the width as well, so callers need to test only the width.
    return sides[0] > kLargestSide || sides[1] > kLargestSide || sides[1] == 0 ? Sides{} : sides;
}

// Takes ownership of the surface, null included. The pixels are converted to ARGB and copied as
// one run, which relies on 32-bit rows having no padding.
std::shared_ptr<const Picture> FromSurface(SDL_Surface* decoded) {
    const SdlPtr<SDL_Surface> owner(decoded);
    if (!decoded) return nullptr;
    const SdlPtr<SDL_Surface> surface(SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!surface) return nullptr;
    const auto* first = static_cast<const std::uint32_t*>(surface->pixels);
    return std::make_shared<Picture>(Picture{surface->w, surface->h, {}, {first, first + surface->w * surface->h}});
}

}  // namespace

std::shared_ptr<const Picture> Picture::Load(std::string_view path) {
    auto& pictures = Game::Current().Own<Cache>().pictures;
    if (const auto known = pictures.find(path); known != pictures.end()) return known->second;

    const std::filesystem::path file = Game::Current().AssetDir() / (std::string(path) + ".png");
    // A pipe or a device in a picture's place is no picture, and is never waited on.
    const std::string header = RegularFile::Read(file, kPngHeaderBytes, RegularFile::Rest::kLeft).text;
    const auto [width, height] = DeclaredSides(header);
    // The entry is made even when no usable header was found, so a null picture is remembered too
    // and the file is not read again.
    auto& picture = pictures[std::string(path)];
    if (width > 0)
        picture = std::make_shared<Picture>(Picture{static_cast<int>(width), static_cast<int>(height), file});
    return picture;
}

// Gives null for bytes it cannot use, where ReadFile throws.
std::shared_ptr<const Picture> Picture::Decode(std::string_view bytes) {
    if (DeclaredSides(bytes)[0] == 0) return nullptr;
    return FromSurface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
}

// For a picture that came from Load; the result holds pixels but no file name.
std::shared_ptr<const Picture> Picture::ReadFile() const {
    auto decoded = FromSurface(IMG_Load_RW(OpenForReading(file), 1));
    if (!decoded) throw FatalError("the picture " + file.string() + " is damaged: " + IMG_GetError());
    return decoded;
}

// Needs decoded pixels and sizes above zero.
Picture Picture::Reduced(int newWidth, int newHeight) const {
    Picture reduced{newWidth, newHeight, {}, std::vector<std::uint32_t>(static_cast<size_t>(newWidth) * newHeight)};
    const float stepX = static_cast<float>(width) / newWidth, stepY = static_cast<float>(height) / newHeight;
    const std::uint32_t* source = pixels.data();
    // Each new pixel is the mean of the area it covers, weighted by alpha so that edges take no colour from nothing.
    for (int y = 0; y < newHeight; ++y) {
        // Areas may end inside a source pixel, which then counts by its share: 5 columns made into
        // 2 give a step of 2.5, and column 2 counts half to each side. The limit keeps rounding
        // from reading past the last row.
        const float top = y * stepY, bottom = std::min<float>(top + stepY, height);
        for (int x = 0; x < newWidth; ++x) {
            const float left = x * stepX, right = std::min<float>(left + stepX, width);
            float alpha = 0, red = 0, green = 0, blue = 0;
            for (int row = static_cast<int>(top); row < bottom; ++row) {
                const float rowShare = std::min<float>(row + 1, bottom) - std::max<float>(row, top);
                for (int column = static_cast<int>(left); column < right; ++column) {
                    const std::uint32_t pixel = source[row * width + column];
                    const float columnShare = std::min<float>(column + 1, right) - std::max<float>(column, left);
                    const float weight = rowShare * columnShare * (pixel >> 24);
                    alpha += weight;
                    red += weight * (pixel >> 16 & 0xFF);
                    green += weight * (pixel >> 8 & 0xFF);
                    blue += weight * (pixel & 0xFF);
                }
            }
            // A fully transparent area keeps the zero it was created with, and the division by
            // alpha below is avoided.
            if (alpha <= 0) continue;
            const auto byte = [](float value) { return static_cast<std::uint32_t>(std::min(value + 0.5f, 255.f)); };
            reduced.pixels[y * newWidth + x] = byte(alpha / (stepX * stepY)) << 24 | byte(red / alpha) << 16 |
                                               byte(green / alpha) << 8 | byte(blue / alpha);
        }
    }
    return reduced;
}
