/*
 * Connects the settings window's switches to the audio classes, the shared data and the stored
 * preferences. OnEnable brings the switches in line with the stored state each time the window
 * opens, and the change handlers carry the player's choices back. Some buttons are optional, so
 * one class serves layouts with and without them.
 */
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
    // Any volume other than zero counts as on, so 0.3 turns the switch on and 0 turns it off.
    if (prefs.HasKey(key)) toggle.SetOn(prefs.GetFloat(key) != 0);
}

}  // namespace

void GameSetting::Bind(Binder& binder) {
    BIND(BtnClose, TogYinYue, TogYinXiao, TogShowHead);
    binder.Optional(Btn_Rank, "Btn_Rank");
    binder.Optional(Btn_Activate, "Btn_Activate");
    binder.Optional(btnDebug, "btnDebug");
    // The panel is required only where the button that opens it exists.
    if (btnDebug) BIND(DebugPanel);
}

void GameSetting::Awake() {
    BtnClose->OnClick(this, &GameSetting::OnClickCLose);
    TogYinYue->OnChange(this, &GameSetting::OnYinYueValueChange);
    TogYinXiao->OnChange(this, &GameSetting::OnYinXiaoValueChange);
    TogShowHead->OnChange(this, &GameSetting::OnShowHead);
    if (Btn_Rank) Btn_Rank->OnClick(this, &GameSetting::OnClick_Rank);
    if (Btn_Activate) Btn_Activate->OnClick(this, &GameSetting::OnClick_Activate);
    if (btnDebug) btnDebug->OnClick(this, &GameSetting::OnDebugClick);
}

void GameSetting::OnEnable() {
    FollowVolume(*TogYinYue, "AudioMusic");
    FollowVolume(*TogYinXiao, "AudioYinXiao");
    TogShowHead->SetOn(Data().bIsShowHead);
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
    PlayClick();
    MusicHelper::GetInstance().SetAudioYinXiao(on);
    // Both audio classes have a SetAudioMusic: MusicHelper's belongs to TogYinYue, AudioManager's
    // to TogYinXiao.
    AudioManager::Instance->SetAudioMusic(on);
}

void GameSetting::OnShowHead(bool on) {
    Data().bIsShowHead = on;
    // Data changes at once for the running game; the preference keeps the choice as 1 or 0.
    Game::Current().Prefs().SetInt("ShowHead", on ? 1 : 0);
}

void GameSetting::OnClick_Rank() {
    PlayClick();
    RankManager::AskForBoard();
    Log::Info("点击排行榜");
}

void GameSetting::OnClick_Activate() {
    LoginUI::Instance->mActivateView->SetActive(true);
}

void GameSetting::OnDebugClick() {
    // Taps are not counted while the panel is open. The tenth tap makes count 10 and returns; the
    // eleventh makes it 11, opens the panel and starts the count afresh.
    if (DebugPanel->IsActive() || ++count < kTapsForDebugPanel) return;
    count = 0;
    DebugPanel->SetActive(true);
}
