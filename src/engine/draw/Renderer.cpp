/*
 * Turns a list of quads into SDL copies and fills. Draw resolves each quad into a blit in output
 * pixels, has Repeat send the blits, and then lets go of textures no longer wanted. Blits point at
 * textures owned by the two maps without keeping them alive, so DropUnused must run after Resolve
 * has stamped the current frame on those it uses; the blits then stay good for a later Repeat.
 */
#include "engine/draw/Renderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>
#include <glm/common.hpp>

#include "engine/draw/TextBlock.h"

namespace {

constexpr size_t kPictureBudgetBytes = 64 << 20;
constexpr int kTextKeptFrames = 120;

Uint8 Byte(float channel) {
    return static_cast<Uint8>(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f);
}

int Round(float value) {
    return static_cast<int>(std::lround(std::clamp(value, -1e6f, 1e6f)));
}

// Neighbours share their rounded edge, so the patches of a nine-slice leave no seam.
SDL_Rect Snapped(Vec2 low, Vec2 high) {
    // An edge on a half may come out a hair to either side of it; with this, 10.499 and 10.501
    // both become 11.
    constexpr float kTieBreak = 0.01f;
    const int x = Round(low.x + kTieBreak), y = Round(low.y + kTieBreak);
    return {x, y, Round(high.x + kTieBreak) - x, Round(high.y + kTieBreak) - y};
}

}  // namespace

// The smaller ratio lets the whole canvas fit. The floor keeps ToCanvas from dividing by zero when
// the output has no size.
Viewport::Viewport(int width, int height)
    : centre(width / 2.f, height / 2.f),
      scale(std::max(0.01f, std::min(width / kCanvasSize.x, height / kCanvasSize.y))) {}

SDL_Rect Viewport::ToOutput(const Rect& canvas) const {
    return Snapped(ToOutput(Vec2(canvas.low.x, canvas.high.y)), ToOutput(Vec2(canvas.high.x, canvas.low.y)));
}

void Renderer::Draw(const DrawList& list) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(&sdl_, &width, &height);
    const Viewport viewport(width, height);
    // Textures are made for one scale, so a new one voids them all, before Resolve can pick any
    // up.
    if (std::exchange(scale_, viewport.scale) != viewport.scale) ForgetTextures();
    ++frame_;

    blits_.clear();
    for (const Quad& quad : list.Quads()) Resolve(quad, viewport);
    Repeat();
    DropUnused();
}

void Renderer::Resolve(const Quad& quad, const Viewport& viewport) {
    const Colour tint = quad.text ? Colour().WithAlpha(quad.colour.a) : quad.colour;
    // The signs of the size become a turn and a mirroring: (40, -30) gives 180 degrees and
    // mirrored, (-40, -30) gives 180 degrees alone. SDL turns clockwise, hence the minus before
    // the rotation.
    Blit blit{.to = viewport.ToOutput(Rect::Around(quad.centre, glm::abs(quad.size))),
              .clip = viewport.ToOutput(quad.clip),
              .tint = {Byte(tint.r), Byte(tint.g), Byte(tint.b), Byte(tint.a)},
              .blend = quad.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND,
              // An upside-down picture is a mirrored one turned half round.
              .clockwise = (quad.size.y < 0 ? 180 : 0) - quad.rotation,
              .mirrored = quad.size.x * quad.size.y < 0};
    // Returning before the lookup means that a quad rounded away to nothing neither makes a
    // texture nor marks one as used.
    if (SDL_RectEmpty(&blit.to) || SDL_RectEmpty(&blit.clip)) return;
    if (!quad.text && !quad.picture && quad.rotation == 0) return blits_.push_back(blit);

    Texture& texture =
        quad.text ? TextTexture(quad) : PictureTexture(quad.picture ? quad.picture : white_, quad.detail);
    if (!texture.sdl) return;
    texture.lastFrame = frame_;
    blit.texture = texture.sdl.get();
    blit.from = {0, 0, texture.width, texture.height};
    // The texture may be smaller than the picture: at half size, a source from 20 to 40 is read
    // from 10 to 20.
    if (quad.picture && quad.source.Size() != quad.picture->Size()) {
        const Vec2 share = Vec2(texture.width, texture.height) / quad.picture->Size();
        blit.from = Snapped(quad.source.low * share, quad.source.high * share);
    } else if (std::abs(blit.to.w - texture.width) <= 1 && std::abs(blit.to.h - texture.height) <= 1) {
        blit.to = {blit.to.x, blit.to.y, texture.width, texture.height};  // rounding alone is no reason to blur it
    }
    if (texture.opaque && tint.a >= 1 && quad.rotation == 0 && !quad.additive) blit.blend = SDL_BLENDMODE_NONE;
    blits_.push_back(blit);
}

void Renderer::Repeat() {
    SDL_RenderSetClipRect(&sdl_, nullptr);
    SDL_SetRenderDrawColor(&sdl_, 0x10, 0x0F, 0x15, 0xFF);
    SDL_RenderClear(&sdl_);
    SDL_Rect clip{};
    for (const Blit& blit : blits_) {
        if (!SDL_RectEquals(&clip, &blit.clip)) SDL_RenderSetClipRect(&sdl_, &blit.clip);
        clip = blit.clip;
        Send(blit);
    }
    SDL_RenderFlush(&sdl_);
}

void Renderer::Send(const Blit& blit) {
    const auto [red, green, blue, alpha] = blit.tint;
    if (!blit.texture) {
        SDL_SetRenderDrawBlendMode(&sdl_, blit.blend);
        SDL_SetRenderDrawColor(&sdl_, red, green, blue, alpha);
        SDL_RenderFillRect(&sdl_, &blit.to);
        return;
    }
    // SDL keeps these settings on the texture, and blits with other tints may share it, so they
    // are set for each copy.
    SDL_SetTextureBlendMode(blit.texture, blit.blend);
    SDL_SetTextureColorMod(blit.texture, red, green, blue);
    SDL_SetTextureAlphaMod(blit.texture, alpha);
    SDL_RenderCopyEx(&sdl_, blit.texture, &blit.from, &blit.to, blit.clockwise, nullptr,
                     blit.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

Renderer::Texture& Renderer::PictureTexture(const std::shared_ptr<const Picture>& picture, float detail) {
    // Halved or doubled in steps, so that a picture whose scale is animated needs few textures.
    const int level = std::clamp(static_cast<int>(std::ceil(std::log2(std::max(detail, 0.01f)) - 0.2f)), -4, 2);
    // With scale_ at 0.5, detail 1 gives level 0 and half size, detail 2 gives level 1 and full
    // size. A picture in memory stays at its own size.
    const float share = picture->file.empty() ? 1 : std::min(1.f, std::ldexp(scale_, level));
    const int width = std::max(1, Round(picture->width * share)), height = std::max(1, Round(picture->height * share));
    Texture& texture = pictures_[{picture.get(), width}];
    // A new entry fails this test, and so does a new picture at the address of a freed one.
    if (texture.source.lock() != picture) {
        const auto pixels = picture->file.empty() ? picture : picture->ReadFile();
        texture = share < 1 ? Upload(pixels->Reduced(width, height)) : Upload(*pixels);
        texture.source = picture;
    }
    return texture;
}

Renderer::Texture& Renderer::TextTexture(const Quad& quad) {
    // 1.3 and 1.7 both become 1.5, so a growing text is painted anew only at half steps, up to 4.
    const float zoom = quad.detail < 1.3f ? 1 : std::min(std::round(quad.detail * 2) / 2, 4.f);
    const Colour colour = quad.colour.WithAlpha(1);
    // Alpha is left out of the key, so a fading text keeps one texture; so is scale_, whose change
    // empties the map.
    Texture& texture =
        texts_[fmt::format("{} {} {} {} {}", Byte(colour.r), Byte(colour.g), Byte(colour.b), zoom, quad.text->key)];
    if (!texture.sdl) texture = Upload(quad.text->Paint(colour, scale_ * zoom));
    return texture;
}

Renderer::Texture Renderer::Upload(const Picture& picture) {
    Texture texture{.width = picture.width, .height = picture.height};
    texture.opaque = std::ranges::all_of(picture.pixels, [](std::uint32_t pixel) { return pixel >> 24 == 0xFF; });
    texture.sdl.reset(
        SDL_CreateTexture(&sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, picture.width, picture.height));
    // One that the driver cannot hold stays null and is left out of the frame.
    SDL_UpdateTexture(texture.sdl.get(), nullptr, picture.pixels.data(), picture.width * 4);
    SDL_SetTextureScaleMode(texture.sdl.get(), SDL_ScaleModeLinear);
    return texture;
}

void Renderer::DropUnused() {
    std::erase_if(texts_, [this](const auto& entry) { return entry.second.lastFrame + kTextKeptFrames < frame_; });
    size_t bytes = 0;
    for (const auto& [key, texture] : pictures_) bytes += size_t{4} * texture.width * texture.height;
    // The sum is not lowered as entries go: over budget, every picture not drawn in this frame is
    // dropped, not just enough of them.
    std::erase_if(pictures_, [&](const auto& entry) {
        return entry.second.source.expired() || (bytes > kPictureBudgetBytes && entry.second.lastFrame < frame_);
    });
}

// The blits go first, as they point at the textures; Repeat then shows only the background until
// the next Draw.
void Renderer::ForgetTextures() {
    blits_.clear();
    pictures_.clear();
    texts_.clear();
}
