/*
 * Renders draw lists with SDL's software renderer into a surface in memory, which can then be
 * saved as a PNG.
 */
#include "engine/draw/OffscreenCanvas.h"

#include <stdexcept>

#include <SDL_image.h>

#include "engine/draw/Renderer.h"

// The members are built in this order and destroyed in reverse, as each draws on the one before
// it. Fractions of a pixel in the size are cut off.
struct OffscreenCanvas::Target {
    explicit Target(Vec2 size)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y), 32,
                                                 SDL_PIXELFORMAT_XRGB8888)),
          sdl(SDL_CreateSoftwareRenderer(surface.get())),
          renderer(*sdl) {}

    SdlPtr<SDL_Surface> surface;
    SdlPtr<SDL_Renderer> sdl;
    Renderer renderer;
};

OffscreenCanvas::OffscreenCanvas(float scale) : target_(std::make_unique<Target>(kCanvasSize * scale)) {}
OffscreenCanvas::~OffscreenCanvas() = default;

void OffscreenCanvas::Draw(const DrawList& list) {
    target_->renderer.Draw(list);
}

void OffscreenCanvas::Repeat() {
    target_->renderer.Repeat();
}

void OffscreenCanvas::SavePng(const std::filesystem::path& file) const {
    // SDL_image reports failure by its return value, which becomes an exception here.
    if (IMG_SavePNG(target_->surface.get(), file.c_str()) != 0) {
        throw std::runtime_error("cannot write " + file.string() + ": " + IMG_GetError());
    }
}
