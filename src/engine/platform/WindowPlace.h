#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// Where the window stood and how large it was when the game last ended, so that the next start opens it there. Kept
// among the preferences as "x,y,width,height": where the player's window manager put its inside, in the display's
// pixels.
namespace WindowPlace {

inline constexpr std::string_view kKey = "WindowPlace";

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};

std::string Write(const Rect& place);
// Empty for a text that is not four whole numbers with a size above 0.
std::optional<Rect> Read(std::string_view text);

// The place within the usable bounds of the display that holds its middle, or of the first display when none does, as
// when the screen it was on is gone: no larger than that, and no smaller than `smallest`, moved in as far as it must.
Rect Fit(Rect place, std::span<const Rect> displays, int smallestWidth, int smallestHeight);

}  // namespace WindowPlace
