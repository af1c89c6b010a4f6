#include "core/dialogs/NoticeWindow.h"

#include "core/audio/MusicHelper.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Button.h"

void NoticeWindow::Bind(Binder& binder) {
    BIND(Btn_Close);
}

void NoticeWindow::Awake() {
    Btn_Close->OnClick([this] {
        PlayClick();
        SetActive(false);
    });
}
