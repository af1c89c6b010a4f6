/*
 * Fills the dialog's title and text, shows one of two alternative nodes, and hides the whole on a
 * click on the close button.
 */
#include "core/dialogs/CommonUI.h"

#include "core/audio/MusicHelper.h"
#include "engine/base/Log.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

void CommonUI::Bind(Binder& binder) {
    BIND(TxtTitle, TxtContent, BtnClose, NoReward, mReward);
}

void CommonUI::Awake() {
    BtnClose->OnClick(this, &CommonUI::OnClickClose);
}

void CommonUI::ShowCommonInfo(std::string_view Title, std::string_view Content, bool IsReward) {
    TxtTitle->SetText(Title);
    TxtContent->SetText(Content);
    // Both are set on every call, since the nodes keep their state from the last showing.
    NoReward->SetActive(!IsReward);
    mReward->SetActive(IsReward);
}

void CommonUI::OnClickClose() {
    PlayClick();
    SetActive(false);
    if (mReward->IsActive()) Log::Info("播放视频");
}
