#pragma once

#include <filesystem>
#include <memory>

#include <SDL.h>

#include "engine/base/Files.h"

struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

// A file for SDL to read, close-on-exec as every file of the game, and closed with the stream. Null when it cannot be
// opened, which every loader that takes it reports as it would a missing file.
inline SDL_RWops* OpenForReading(const std::filesystem::path& file) {
    Files::File stream = Files::Open(file, "rb");
    return stream ? SDL_RWFromFP(stream.release(), SDL_TRUE) : nullptr;
}
