/*
 * Decides at start-up whether the agreement dialog stays open, and wires its buttons. Start saves
 * a pending mark as soon as the dialog is to stay, and OK deletes that mark, so a player who quits
 * without answering is still recorded as not having agreed. The three link buttons open pages
 * under the maker's resource URL.
 */
#include "services/login/PrivacyAgreementView.h"

#include "core/BuildSettings.h"
#include "core/audio/MusicHelper.h"
#include "core/dialogs/Links.h"
#include "core/save/LocalDataMgr.h"
#include "engine/layout/Binder.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Button.h"

namespace {

// The maker gives its id while the dialog is still up, so the id alone does not say that the player has agreed.
constexpr std::string_view kUnansweredKey = "AgreementPending";

void LinkTo(Button& button, std::string page) {
    button.OnClick(
        [page = std::move(page)] { OpenLink(Game::Current().Own<BuildSettings>().maker_resource_url + "/" + page); });
}

}  // namespace

void PrivacyAgreementView::Bind(Binder& binder) {
    BIND(Btn_Close, Btn_OK, Btn_User, Btn_Gride, Btn_Tripartite);
}

void PrivacyAgreementView::Awake() {
    LinkTo(*Btn_User, "protocol.html");
    LinkTo(*Btn_Gride, "privacy.html");
    LinkTo(*Btn_Tripartite, "sdk_list.html");
    Btn_Close->OnClick([] {
        PlayClick();
        Game::Current().Quit();
    });
    Btn_OK->OnClick([this] {
        PlayClick();
        Game::Current().Prefs().DeleteKey(kUnansweredKey);
        SetActive(false);
    });
}

void PrivacyAgreementView::Start() {
    Preferences& prefs = Game::Current().Prefs();
    // With an id of 7 and the mark still saved, this is false and the dialog stays.
    const bool hasAgreed = LocalDataMgr::MakerUserID() != 0 && !prefs.HasKey(kUnansweredKey);
    if (hasAgreed || !Saves().NeedsMakerLogin()) return SetActive(false);
    prefs.SetInt(kUnansweredKey, 1);
}
