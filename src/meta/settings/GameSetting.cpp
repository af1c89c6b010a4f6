#include "meta/settings/GameSetting.h"

#include "core/audio/AudioManager.h"
#include "core/audio/MusicHelper.h"
#include "core/flow/LoginUI.h"
#include "core/tables/DataManager.h"
#include "engine/base/Log.h"
#include "engine/layout/Binder.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Toggle.h"
#include "meta/rank/RankManager.h"

namespace {

constexpr int kTapsForDebugPanel = 11;

// A switch whose volume was never stored stays as the layout has it.
void FollowVolume(Toggle& toggle, std::string_view key) {
    const Preferences& prefs = Game::Current().Prefs();
    if (prefs.HasKey(key)) toggle.SetOnQuietly(prefs.GetFloat(key) != 0);
}

}  // namespace

void GameSetting::Bind(Binder& binder) {
    BIND(BtnClose, TogYinYue, TogYinXiao, TogShowHead, Btn_Rank, Btn_Activate, btnDebug, DebugPanel);
}

void GameSetting::Awake() {
    BtnClose->OnClick(this, &GameSetting::OnClickCLose);
    TogYinYue->OnChange(this, &GameSetting::OnYinYueValueChange);
    TogYinXiao->OnChange(this, &GameSetting::OnYinXiaoValueChange);
    TogShowHead->OnChange(this, &GameSetting::OnShowHead);
    Btn_Rank->OnClick(this, &GameSetting::OnClick_Rank);
    Btn_Activate->OnClick(this, &GameSetting::OnClick_Activate);
    btnDebug->OnClick(this, &GameSetting::OnDebugClick);
}

void GameSetting::OnEnable() {
    FollowVolume(*TogYinYue, "AudioMusic");
    FollowVolume(*TogYinXiao, "AudioYinXiao");
    TogShowHead->SetOnQuietly(Data().bIsShowHead);
    HoldPause();
}

void GameSetting::OnClickCLose() {
    PlayClick();
    SetActive(false);
}

void GameSetting::OnYinYueValueChange(bool on) {
    PlayClick();
    MusicHelper::GetInstance().SetAudioMusic(on);
    AudioManager::Instance->SetMainAudioMusic(on);
}

void GameSetting::OnYinXiaoValueChange(bool on) {
    MusicHelper::GetInstance().SetAudioYinXiao(on);
    AudioManager::Instance->SetAudioMusic(on);
    PlayClick();
}

void GameSetting::OnShowHead(bool on) {
    PlayClick();
    Data().bIsShowHead = on;
    Game::Current().Prefs().SetInt("ShowHead", on ? 1 : 0);
}

void GameSetting::OnClick_Rank() {
    PlayClick();
    RankManager::AskForBoard();
    Log::Info("点击排行榜");
}

void GameSetting::OnClick_Activate() {
    PlayClick();
    LoginUI::Instance->mActivateView->SetActive(true);
}

void GameSetting::OnDebugClick() {
    if (DebugPanel->IsActive() || ++count < kTapsForDebugPanel) return;
    count = 0;
    DebugPanel->SetActive(true);
}
