/*
 * Runs the title screen, whose login button leads to GamePlay::Next_Start. Without the SDK it goes
 * there directly; otherwise the real-name check and the server must be ready, and
 * TapSDKBuilder::Init then calls LoginAfter. A scene loaded again for an online save goes on from
 * Start, without a click.
 */
#include "core/flow/LoginUI.h"

#include "core/audio/AudioManager.h"
#include "core/audio/MusicHelper.h"
#include "core/dialogs/ItemHintPanel.h"
#include "core/dialogs/OpenOnClick.h"
#include "core/flow/GamePlay.h"
#include "core/save/LocalDataMgr.h"
#include "core/tables/DataManager.h"
#include "engine/base/Log.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Button.h"
#include "meta/rank/RankManager.h"
#include "services/account/NetManager.h"
#include "services/gifts/ActivateManager.h"
#include "services/store/TapSDKBuilder.h"

void LoginUI::Bind(Binder& binder) {
    // Set this early because ReopenScene reaches the screen through it right after the load, to
    // set isLoggedIn.
    Instance = this;
    BIND(BtnLogin, BtnSetting, BtnArchievements, BtnRank, Btn_16, Btn_Stats, Btn_Thank);
    BIND(mActivateView, antiaddictionView, activityShow, LOGINMASK);
    BIND(MDescWinds, itemHintPanel);
    BIND(mSettingUI, mAchievement, mStatsView, mThankView);
}

void LoginUI::Awake() {
    BtnLogin->OnClick(this, &LoginUI::OnClickBtnLogin);
    BtnRank->OnClick(this, &LoginUI::OnClickBtnRank);
    OpenOnClick(*BtnSetting, mSettingUI);
    OpenOnClick(*BtnArchievements, mAchievement);
    OpenOnClick(*Btn_16, MDescWinds);
    OpenOnClick(*Btn_Stats, mStatsView);
    OpenOnClick(*Btn_Thank, mThankView);
    Btn_Stats->OnClick([] { Log::Info("点击记录"); });
    Btn_Thank->OnClick([] { Log::Info("点击感谢"); });
}

void LoginUI::Start() {
    AudioManager::Instance->PlayTitleMusic();
    // A copy of the saved flag; SetFree_Ads later changes both together.
    Is_Free_Ads = Market().bIsVIP;
    LOGINMASK->SetActive(Saves().NeedsMakerLogin());
    ActivateManager::AskAgainForPending();
    // Left to the end, so that the music and the mask are set before Next_Start hides the login
    // screen.
    if (isLoggedIn) GamePlay::Instance->Next_Start();
}

void LoginUI::OnDisable() {
    // When the whole scene is torn down, the audio manager may be gone before this screen.
    if (AudioManager::Instance) AudioManager::Instance->StopMainMusic();
}

void LoginUI::OnClickBtnLogin() {
    PlayClick();
    if (Data().bIsNoSDK) return GamePlay::Instance->Next_Start();
    if (!Saves().bIsRealCheckAccept) return ShowPop("服务器连接中...检查实名信息");
    if (!Saves().bIsServerOpen) return ShowPop("服务器连接中.");
    TapSDKBuilder::Init(&LoginUI::LoginAfter);
}

// The game opens without waiting for the account server.
void LoginUI::LoginAfter() {
    // The reply goes to the save manager and uses nothing of this screen, which is hidden by the
    // time it comes.
    NetManager::Instance->Login(LocalDataMgr::Get_TapID(),
                                [](const std::string& reply) { Saves().Login_CallBack(reply); });
    GamePlay::Instance->Next_Start();
}

void LoginUI::OnClickBtnRank() {
    PlayClick();
    RankManager::AskForBoard();
    Log::Info("点击排行榜");
}

void LoginUI::ShowHintItem(const StackList& lstWupin, int nGold, int nCailiao) {
    itemHintPanel->SetActive(true);
    itemHintPanel->Init(lstWupin, nGold, nCailiao);
}

void LoginUI::SetFree_Ads(int value) {
    // Any value but 1, such as 0 or 2, clears both flags.
    Is_Free_Ads = Market().bIsVIP = value == 1;
}
