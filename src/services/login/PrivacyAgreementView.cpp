#include "services/login/PrivacyAgreementView.h"

#include "core/BuildSettings.h"
#include "core/audio/MusicHelper.h"
#include "core/save/LocalDataMgr.h"
#include "engine/layout/Binder.h"
#include "engine/platform/Desktop.h"
#include "engine/widgets/Button.h"

namespace {

void LinkTo(Button& button, std::string page) {
    button.OnClick([page = std::move(page)] {
        Game& game = Game::Current();
        game.Own<Desktop>().OpenUrl(game.Own<BuildSettings>().maker_resource_url + "/" + page);
    });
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
        SetActive(false);
    });
}

void PrivacyAgreementView::Start() {
    if (!Saves().NeedsMakerLogin() || LocalDataMgr::MakerUserID() != 0) SetActive(false);
}
