/*
 * Picks the page to show each time the window is enabled: the candidates if the saved list holds
 * any, otherwise the notices.
 */
#include "staff/recruitment/YuanGongZhaoMuPanel.h"

#include "core/audio/MusicHelper.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Button.h"
#include "staff/recruitment/ZhaoMuJieGuo.h"

void YuanGongZhaoMuPanel::Bind(Binder& binder) {
    BIND(btnClose, ZhaoMuPanel, NoticePage);
}

void YuanGongZhaoMuPanel::Awake() {
    btnClose->OnClick([this] {
        PlayClick();
        SetActive(false);
    });
}

void YuanGongZhaoMuPanel::OnEnable() {
    HoldPause();
    const bool candidatesWait = !ZhaoMuJieGuo::lstShow().empty();
    ZhaoMuPanel->SetActive(candidatesWait);
    NoticePage->SetActive(!candidatesWait);
}

void YuanGongZhaoMuPanel::Init() {
    // The result page draws the people and switches the pages itself, so OnEnable's choice needs
    // no repeat here.
    ZhaoMuPanel->Init(RecruitType::Putong);
}
