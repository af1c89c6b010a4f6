#include "core/dialogs/Links.h"

#include "core/dialogs/Toasts.h"
#include "core/tables/Lookups.h"
#include "engine/Game.h"
#include "engine/platform/Desktop.h"

namespace {

namespace text {
constexpr int kNoBrowser = 10298;
}  // namespace text

}  // namespace

void OpenLink(const std::string& url) {
    Game::Current().Own<Desktop>().OpenUrl(url, [url] {
        Game::Current().Own<Desktop>().SetClipboard(url);
        ShowToast(TextOf(text::kNoBrowser));
    });
}
