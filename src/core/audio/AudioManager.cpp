/*
 * Plays short sounds on a set of sources and the main music on a source of its own. The two volume
 * setters both apply a value and save it, and the other methods change volumes through them. Start
 * restores the saved values the same way, which also writes the defaults on a first run.
 */
#include "core/audio/AudioManager.h"

#include <algorithm>

#include "core/resources/LoadedObject.h"
#include "engine/Game.h"
#include "engine/storage/Preferences.h"

namespace {

constexpr std::string_view kBattleKey = "AudioBattleMusic";
constexpr std::string_view kTitleKey = "AudioMainMusic";
constexpr std::string_view kTitleTheme = "背景BGM";
constexpr float kBattleVolume = 0.5f;
constexpr float kTitleVolume = 0.6f;
// Start saves this on a first run, so PlayTitleMusic then finds 0.8 and not its own fallback of
// 0.6.
constexpr float kFirstTitleVolume = 0.8f;

}  // namespace

void AudioManager::Start() {
    const Preferences& prefs = Game::Current().Prefs();
    SetAudioBattleMusicVolumns(prefs.GetFloat(kBattleKey, kBattleVolume));
    SetMainMusicVolumns(prefs.GetFloat(kTitleKey, kFirstTitleVolume));
}

void AudioManager::PlayMusic(std::string_view Name) {
    const auto idle = std::ranges::find_if_not(audioSourceS, &AudioSource::IsPlaying);
    // With every source busy the new sound is dropped, and none is cut off.
    if (idle != audioSourceS.end()) idle->Play(LoadedObject::getAudio(Name));
}

void AudioManager::PlayMainMusic(std::string_view Name, float Volumns) {
    // The volume is saved as well, so it outlasts this piece of music.
    SetMainMusicVolumns(Volumns);
    MainSources.Play(LoadedObject::getAudio(Name), true);
}

void AudioManager::PlayTitleMusic() {
    PlayMainMusic(kTitleTheme, Game::Current().Prefs().GetFloat(kTitleKey, kTitleVolume));
}

void AudioManager::SetAudioBattleMusicVolumns(float value) {
    // A value above 1 changes neither the sources nor the saved volume.
    if (value > 1) return;
    for (AudioSource& source : audioSourceS) source.SetVolume(value);
    Game::Current().Prefs().SetFloat(kBattleKey, value);
}

void AudioManager::SetMainMusicVolumns(float value) {
    if (value > 1) return;
    MainSources.SetVolume(value);
    Game::Current().Prefs().SetFloat(kTitleKey, value);
}

void AudioManager::SetAudioMusic(bool value) {
    SetAudioBattleMusicVolumns(value ? kBattleVolume : 0);
}

// Away from the title screen the source is stopped, so the volume is only remembered for the next start.
void AudioManager::SetMainAudioMusic(bool value) {
    SetMainMusicVolumns(value ? kTitleVolume : 0);
}
