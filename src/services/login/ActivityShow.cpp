/*
 * Downloads a banner's picture, shows it scaled to fit, and opens its link on a click. Closing it
 * asks ActivityManager for the next, which reuses this same window.
 */
#include "services/login/ActivityShow.h"

#include <algorithm>

#include "core/dialogs/Links.h"
#include "engine/base/Log.h"
#include "engine/draw/Picture.h"
#include "engine/layout/Binder.h"
#include "engine/net/HttpClient.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "services/login/ActivityManager.h"

namespace {

// 8 MiB, or 8,388,608 bytes.
constexpr size_t kLargestDownload = 8 << 20;

}  // namespace

void ActivityShow::Bind(Binder& binder) {
    BIND(img, close);
    // The picture's own node also carries the button, so both handles come from "img".
    binder.Field(btnImg, "img");
}

void ActivityShow::Awake() {
    btnImg->OnClick([this] { OpenLink(link_); });
    close->OnClick([this] {
        // Hiding comes first: Init may show this window again for the next banner, and hiding
        // afterwards would close that one.
        SetActive(false);
        ActivityManager::Instance().Init();
    });
}

void ActivityShow::Show(const std::string& imgPath, std::string url) {
    link_ = std::move(url);
    // A picture that comes after its banner was closed must not land on the next one.
    const ShownHandle<ActivityShow> banner = this;
    Game::Current().Http().Send({.url = imgPath, .largestReply = kLargestDownload, .followsRedirects = true},
                                [banner](const HttpReply& download) {
                                    if (banner) banner->ShowPicture(download);
                                });
}

void ActivityShow::ShowPicture(const HttpReply& download) {
    const auto picture = download.Ok() ? Picture::Decode(download.body) : nullptr;
    if (!picture) return Log::Warning("Error:{}", download.error.empty() ? "The banner is no picture" : download.error);

    // At its own size, unless it would then cover the close button.
    Node& node = img->GetNode();
    // The share of the picture that fits along each axis. A 1200x400 picture in a 600x400 parent
    // gives 0.5 and 1, so it is shown at 600x200; the 1 in the minimum keeps a small picture from
    // being enlarged.
    const Vec2 room = node.Parent()->Size() / picture->Size();
    img->SetPicture(picture);
    node.SetSize(picture->Size() * std::min({1.f, room.x, room.y}));
}
