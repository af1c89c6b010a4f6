#include "core/dialogs/Links.h"

#include "core/dialogs/Toasts.h"
#include "core/tables/Lookups.h"
#include "engine/Game.h"
#include "engine/platform/Desktop.h"

namespace {

namespace text {
constexpr int kNoBrowser = 10298;
}  // namespace text

// Long enough to read the address, should the clipboard not reach where the player wants it.
constexpr float kSecondsShown = 5;

}  // namespace

void OpenLink(const std::string& url) {
    Game::Current().Own<Desktop>().OpenUrl(url, [url] {
        Game::Current().Own<Desktop>().SetClipboard(url);
        ShowLongToast(TextOf(text::kNoBrowser) + "\n" + url, kSecondsShown);
    });
}
