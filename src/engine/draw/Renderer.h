#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/draw/DrawList.h"
#include "engine/draw/Picture.h"
#include "engine/draw/Sdl.h"

// Where the canvas lies in an output of some size: as large as fits, centred.
struct Viewport {
    Viewport(int width, int height);

    Vec2 ToOutput(Vec2 canvas) const { return centre + Vec2(canvas.x, -canvas.y) * scale; }
    Vec2 ToCanvas(Vec2 output) const { return Vec2(output.x - centre.x, centre.y - output.y) / scale; }
    SDL_Rect ToOutput(const Rect& canvas) const;

    Vec2 centre;
    float scale;
};

// Draws frames with SDL. Pictures and texts become textures at the size they are shown at, so they are sharp in any
// window and most copies need no scaling.
class Renderer {
public:
    explicit Renderer(SDL_Renderer& sdl) : sdl_(sdl) {}

    void Draw(const DrawList& list);
    // The last frame once more, straight to SDL.
    void Repeat();
    void ForgetTextures();

private:
    struct Texture {
        SdlPtr<SDL_Texture> sdl;
        std::weak_ptr<const Picture> source;
        int width = 0, height = 0;
        bool opaque = false;
        std::int64_t lastFrame = 0;
    };

    // A quad as SDL takes it. Without a texture it is an area of colour.
    struct Blit {
        SDL_Texture* texture = nullptr;
        SDL_Rect from{}, to{}, clip{};
        SDL_Color tint{};
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        float clockwise = 0;
        bool mirrored = false;
    };

    void Resolve(const Quad& quad, const Viewport& viewport);
    void Send(const Blit& blit);
    Texture& PictureTexture(const std::shared_ptr<const Picture>& picture, float detail);
    Texture& TextTexture(const Quad& quad);
    Texture Upload(const Picture& picture);
    void DropUnused();

    SDL_Renderer& sdl_;
    std::map<std::pair<const Picture*, int>, Texture> pictures_;
    std::map<std::string, Texture> texts_;
    std::shared_ptr<const Picture> white_ = std::make_shared<Picture>(Picture{2, 2, {}, std::vector(4, ~0u)});
    std::vector<Blit> blits_;
    float scale_ = 0;
    std::int64_t frame_ = 0;
};
