#include "engine/platform/StopWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/base/Errors.h"
#include "engine/draw/Fonts.h"
#include "engine/draw/Sdl.h"
#include "engine/draw/TextBlock.h"

namespace {

// The theme's colours, written out here: the theme is one of the game's own files, which may be what is damaged.
constexpr std::uint32_t kInk = 0xFF1B1A22, kBody = 0xFF2B2733, kWell = 0xFF1F1D27, kWood = 0xFFA9744A,
                        kWoodShade = 0xFF7C5236, kWoodLight = 0xFFCF9A66, kEnamel = 0xFF2F8F83,
                        kEnamelShade = 0xFF1D5F5A, kMain = 0xFFF2A93B, kMainShade = 0xFFB9701F, kMainLight = 0xFFFFD98A;
constexpr Colour kText = Colour::Bytes(0xF6, 0xEC, 0xD9), kQuiet = Colour::Bytes(0xCA, 0xB2, 0x94),
                 kOutline = Colour::Bytes(0x1B, 0x1A, 0x22);

// In the window's own units, which the display may show at more pixels each.
constexpr float kWidth = 600, kTextLeft = 44, kTextWidth = kWidth - 2 * kTextLeft;
constexpr float kPlateWidth = 380, kPlateTop = 30, kPlateHeight = 56, kWordsTop = 118;
constexpr float kButtonWidth = 210, kButtonHeight = 60, kBelowButton = 34;
// The room that a window manager's title bar and edges may take, in pixels; and how much smaller than its units the
// window may be drawn before its smallest words could no longer be read.
constexpr int kFrame = 40;
constexpr float kSmallest = 0.6f;
// How long after the window shows no key closes it, in milliseconds: longer than a display waits before it repeats a
// key that is held down.
constexpr Uint32 kUnread = 1000;

struct Area {
    float x, y, width, height;
    bool Holds(float px, float py) const { return px >= x && px < x + width && py >= y && py < y + height; }
};

// The window drawn in memory, at `scale` pixels to a unit: shapes with soft edges, and the texts set in the fonts.
class Canvas {
public:
    Canvas(int width, int height, float scale)
        : scale_(scale), picture_{width, height, {}, std::vector<std::uint32_t>(static_cast<size_t>(width) * height)} {}

    void Fill(std::uint32_t colour) { std::ranges::fill(picture_.pixels, colour); }

    // A rectangle with rounded corners, its edge anti-aliased.
    void Rounded(const Area& area, float radius, std::uint32_t colour, float opacity = 1) {
        const float left = area.x * scale_, top = area.y * scale_, right = left + area.width * scale_,
                    bottom = top + area.height * scale_, r = radius * scale_;
        for (int y = std::max(0, static_cast<int>(top)); y < std::min(picture_.height, static_cast<int>(bottom) + 1);
             ++y) {
            for (int x = std::max(0, static_cast<int>(left)); x < std::min(picture_.width, static_cast<int>(right) + 1);
                 ++x) {
                const float px = x + 0.5f, py = y + 0.5f;
                const float dx = std::max({left + r - px, px - (right - r), 0.f});
                const float dy = std::max({top + r - py, py - (bottom - r), 0.f});
                const float outside = std::hypot(dx, dy) - r;
                const float edges = std::min({px - left, right - px, py - top, bottom - py}) + 0.5f;
                const float cover = std::clamp(std::min(0.5f - outside, edges), 0.f, 1.f) * opacity;
                if (cover > 0) Blend(picture_.pixels[y * picture_.width + x], colour, cover);
            }
        }
    }

    // An outlined shape in the game's way: the ink's rim, then the shade below, then the face above it.
    void Raised(const Area& area, float radius, std::uint32_t face, std::uint32_t shade, float lip) {
        Rounded({area.x - 3, area.y - 3, area.width + 6, area.height + 6}, radius + 3, kInk);
        Rounded(area, radius, shade);
        Rounded({area.x, area.y, area.width, area.height - lip}, radius, face);
    }

    void Text(const TextBlock& block, float x, float y, Colour colour, Fonts& fonts) {
        const Picture text = block.Paint(colour, scale_, fonts);
        const int left = static_cast<int>(std::lround((x - block.Margin()) * scale_));
        const int top = static_cast<int>(std::lround((y - block.Margin()) * scale_));
        for (int ty = std::max(0, -top); ty < std::min(text.height, picture_.height - top); ++ty) {
            for (int tx = std::max(0, -left); tx < std::min(text.width, picture_.width - left); ++tx) {
                const std::uint32_t pixel = text.pixels[ty * text.width + tx];
                if (pixel >> 24)
                    Blend(picture_.pixels[(top + ty) * picture_.width + left + tx], pixel, (pixel >> 24) / 255.f);
            }
        }
    }

    const Picture& Result() const { return picture_; }

private:
    static void Blend(std::uint32_t& under, std::uint32_t over, float share) {
        std::uint32_t mixed = 0xFF000000;
        for (const int shift : {0, 8, 16}) {
            const float a = static_cast<float>(under >> shift & 0xFF), b = static_cast<float>(over >> shift & 0xFF);
            mixed |= static_cast<std::uint32_t>(std::lround(a + (b - a) * share)) << shift;
        }
        under = mixed;
    }

    float scale_;
    Picture picture_;
};

TextStyle Style(Typeface font, float size, float lineHeight, TextStyle::Align align, float outline = 0) {
    return {.font = font,
            .fontSize = size,
            .lineHeight = lineHeight,
            .align = align,
            .outline = outline,
            .outlineColor = kOutline,
            .plain = true};
}

class StopWindow {
public:
    StopWindow(const StopNotice& notice, Fonts& fonts, bool headingFace)
        : fonts_(fonts),
          heading_(TextBlock::Set(
              notice.heading,
              Style(headingFace ? Typeface::Heading : Typeface::Bold, 30, 1.2f, TextStyle::Align::Centre, 2.5f),
              kPlateWidth - 40, fonts)),
          words_(TextBlock::Set(notice.words, Style(Typeface::Body, 21, 1.55f, TextStyle::Align::Left), kTextWidth,
                                fonts)),
          detail_(TextBlock::Set(notice.detail, Style(Typeface::Body, 15, 1.5f, TextStyle::Align::Left),
                                 kTextWidth - 28, fonts)),
          caption_(TextBlock::Set(
              notice.button,
              Style(headingFace ? Typeface::Heading : Typeface::Bold, 28, 1.1f, TextStyle::Align::Centre, 2.5f),
              kButtonWidth, fonts)),
          well_{kTextLeft - 14, kWordsTop + words_.InkHeight() + 22, kTextWidth + 28, detail_.InkHeight() + 26},
          button_{(kWidth - kButtonWidth) / 2, well_.y + well_.height + 30, kButtonWidth, kButtonHeight},
          height_(button_.y + button_.height + kBelowButton) {}

    // Until the button, Enter, Escape or the window's own close ends it.
    void Run(const std::string& title) {
        // On a screen too small for it the whole window is drawn smaller, so that the button stays on the screen.
        SDL_Rect usable{0, 0, static_cast<int>(kWidth), static_cast<int>(std::ceil(height_)) + kFrame};
        SDL_GetDisplayUsableBounds(0, &usable);
        const float fit =
            std::clamp(std::min(static_cast<float>(usable.w) / kWidth, static_cast<float>(usable.h - kFrame) / height_),
                       kSmallest, 1.f);
        window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       static_cast<int>(kWidth * fit), static_cast<int>(std::ceil(height_ * fit)),
                                       SDL_WINDOW_ALLOW_HIGHDPI));
        units_ = fit;
        if (window_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
        if (!renderer_) return;
        SDL_RaiseWindow(window_.get());
        Draw();
        const Uint32 shown = SDL_GetTicks();
        for (SDL_Event event; SDL_WaitEvent(&event);) {
            if (event.type == SDL_QUIT) return;
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) return;
            // A key closes it as it is let go, and only after it was pressed here: the release of the Enter that
            // started the game in a terminal must not close the window before it is read. Nor may that key held down,
            // which the display repeats into the window once it has the focus: a key that goes down in the window's
            // first second, before anyone could have read it, counts for nothing until it is let go.
            if (event.type == SDL_KEYDOWN && Closes(event.key.keysym.sym)) {
                if (SDL_TICKS_PASSED(shown + kUnread, event.key.timestamp)) {
                    held_ = event.key.keysym.sym;
                } else if (event.key.keysym.sym != held_) {
                    key_ = event.key.keysym.sym;
                }
            }
            if (event.type == SDL_KEYUP && event.key.keysym.sym == held_) held_ = SDLK_UNKNOWN;
            if (event.type == SDL_KEYUP && event.key.keysym.sym == key_) return;
            if (event.type == SDL_MOUSEMOTION) Point(OnButton(event.motion.x, event.motion.y), pressed_);
            if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
                Point(OnButton(event.button.x, event.button.y), OnButton(event.button.x, event.button.y));
            }
            if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
                // A press counts where it began and ended on the button, as on the game's own.
                if (pressed_ && OnButton(event.button.x, event.button.y)) return;
                Point(hovered_, false);
            }
            if (event.type == SDL_WINDOWEVENT || event.type == SDL_RENDER_TARGETS_RESET ||
                event.type == SDL_RENDER_DEVICE_RESET) {
                Draw();
            }
        }
    }

private:
    static bool Closes(SDL_Keycode key) {
        return key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE || key == SDLK_SPACE;
    }

    // Whether a point of the window, as SDL gives it, lies on the button.
    bool OnButton(int x, int y) const {
        return button_.Holds(static_cast<float>(x) / units_, static_cast<float>(y) / units_);
    }

    void Point(bool hovered, bool pressed) {
        if (hovered == hovered_ && pressed == pressed_) return;
        hovered_ = hovered;
        pressed_ = pressed;
        Draw();
    }

    void Draw() {
        int width = 0, height = 0, units = 0;
        SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
        SDL_GetWindowSize(window_.get(), &units, nullptr);
        if (width <= 0 || height <= 0 || units <= 0) return;
        const float scale = static_cast<float>(width) / static_cast<float>(units) * units_;
        Canvas canvas(width, height, scale);
        const float bottom = static_cast<float>(height) / scale;

        // The frame of the game's windows: a wooden rim round a dark body.
        canvas.Fill(kInk);
        canvas.Rounded({3, 3, kWidth - 6, bottom - 6}, 26, kWoodShade);
        canvas.Rounded({3, 3, kWidth - 6, bottom - 12}, 26, kWood);
        canvas.Rounded({12, 9, kWidth - 24, 4}, 2, kWoodLight, 0.8f);
        canvas.Rounded({15, 15, kWidth - 30, bottom - 34}, 18, kInk);
        canvas.Rounded({19, 19, kWidth - 38, bottom - 42}, 15, kBody);

        // The title on an enamel plate, as every window of the game has it.
        const Area plate{(kWidth - kPlateWidth) / 2, kPlateTop, kPlateWidth, kPlateHeight};
        canvas.Raised(plate, 12, kEnamel, kEnamelShade, 6);
        canvas.Text(heading_, plate.x + (plate.width - heading_.size.x) / 2,
                    plate.y + (plate.height - 6 - heading_.InkHeight()) / 2 - heading_.style.fontSize * 0.1f, kText,
                    fonts_);

        canvas.Text(words_, kTextLeft, kWordsTop, kText, fonts_);
        canvas.Rounded(well_, 12, kWell);
        canvas.Text(detail_, well_.x + 14, well_.y + 13, kQuiet, fonts_);

        // The main action: it brightens under the pointer and dips while pressed.
        const float dip = pressed_ ? 3 : 0;
        canvas.Rounded({button_.x - 1, button_.y + 5, button_.width + 2, button_.height}, 16, kInk, 0.45f);
        canvas.Raised({button_.x, button_.y + dip, button_.width, button_.height - dip}, 14,
                      hovered_ ? kMainLight : kMain, kMainShade, 9 - dip);
        canvas.Text(caption_, button_.x + (button_.width - caption_.size.x) / 2,
                    button_.y + dip + (button_.height - dip - 9 - caption_.InkHeight()) / 2, kText, fonts_);

        const Picture& picture = canvas.Result();
        const SdlPtr<SDL_Texture> texture(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                                            SDL_TEXTUREACCESS_STATIC, picture.width, picture.height));
        if (!texture) return;
        SDL_UpdateTexture(texture.get(), nullptr, picture.pixels.data(), picture.width * 4);
        SDL_RenderClear(renderer_.get());
        SDL_RenderCopy(renderer_.get(), texture.get(), nullptr, nullptr);
        SDL_RenderPresent(renderer_.get());
    }

    Fonts& fonts_;
    TextBlock heading_, words_, detail_, caption_;
    Area well_, button_;
    float height_;
    float units_ = 1;  // the window's points to a unit
    SdlPtr<SDL_Window> window_;
    SdlPtr<SDL_Renderer> renderer_;
    bool hovered_ = false, pressed_ = false;
    SDL_Keycode key_ = SDLK_UNKNOWN, held_ = SDLK_UNKNOWN;
};

// The game's fonts; without its heading face, the rest of them.
std::optional<Fonts> OpenFonts(bool& headingFace) {
    for (const bool withHeading : {true, false}) {
        try {
            headingFace = withHeading;
            return std::optional<Fonts>(std::in_place, withHeading);
        } catch (const FatalError&) {
        }
    }
    return std::nullopt;
}

}  // namespace

bool ShowStopWindow(const StopNotice& notice) {
    bool headingFace = true;
    std::optional<Fonts> fonts = OpenFonts(headingFace);
    if (!fonts) return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return true;
    {
        StopWindow window(notice, *fonts, headingFace);
        window.Run(notice.title);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}
