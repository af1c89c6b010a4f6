#include "core/dialogs/NoticeWindow.h"

#include "core/audio/MusicHelper.h"
#include "core/tables/Lookups.h"
#include "engine/Game.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/layout/Binder.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

namespace {

namespace text {
constexpr int kNothingCanBeSaved = 10301;
constexpr int kNothingWillBeKept = 10302;
}  // namespace text

}  // namespace

void NoticeWindow::Bind(Binder& binder) {
    BIND(Btn_Close);
}

void NoticeWindow::Awake() {
    Btn_Close->OnClick([this] {
        PlayClick();
        SetActive(false);
    });
}

void ReadOnlyNotice::Bind(Binder& binder) {
    NoticeWindow::Bind(binder);
    BIND(Txt_ReadOnlyTitle, Txt_ReadOnly);
}

void ReadOnlyNotice::Awake() {
    NoticeWindow::Awake();
    Txt_ReadOnlyTitle->SetText(TextOf(text::kNothingCanBeSaved));
    // The folder's name is shown as it stands: no tag in it colours the text, and a line break or a text-direction
    // mark in it is written out as the log writes it.
    Txt_ReadOnly->SetPlain(true);
    Txt_ReadOnly->SetText(
        Format(TextOf(text::kNothingWillBeKept), Log::OneLine(Game::Current().Prefs().ReadOnlyFolder().string())));
}
