/*
 * Plays background tracks on one source and one-shot effects on another, looking clips up by name
 * through LoadedObject. Init sets both volumes from the preferences, falling back on 0.9 for music
 * and 0.7 for effects. Each switch goes through its volume setter and then stores the resulting
 * volume under the key that Init reads.
 */
#include "core/audio/MusicHelper.h"

#include "core/resources/LoadedObject.h"
#include "core/tables/Config.h"
#include "engine/storage/Preferences.h"

namespace {

constexpr std::string_view kMusicKey = "AudioMusic";
constexpr std::string_view kEffectsKey = "AudioYinXiao";
constexpr float kMusicVolume = 0.9f;
constexpr float kEffectsVolume = 0.7f;

}  // namespace

void MusicHelper::Init() {
    const Preferences& prefs = Game::Current().Prefs();
    m_AudioBackGroundSource.SetVolume(prefs.GetFloat(kMusicKey, kMusicVolume));
    m_AudioEffectSource.SetVolume(prefs.GetFloat(kEffectsKey, kEffectsVolume));
}

void MusicHelper::PlayMusic(std::string_view filepath, bool loop) {
    // `loop` is not compared, so asking for the current track with another loop setting changes
    // nothing until StopMusic clears the name.
    if (filepath == m_strMusicName) return;
    m_AudioBackGroundSource.Play(LoadedObject::getAudio(filepath), loop);
    m_strMusicName = filepath;
}

void MusicHelper::StopMusic() {
    m_AudioBackGroundSource.Stop();
    m_strMusicName.clear();
}

void MusicHelper::PlayEffect(std::string_view filepath) {
    m_AudioEffectSource.PlayOneShot(LoadedObject::getAudio(filepath));
}

void MusicHelper::SetAudioMusic(bool value) {
    // Off is remembered as volume 0 rather than as a flag, so Init restores the silence with no
    // special case.
    SetAudioBackgroundVolumns(value ? kMusicVolume : 0);
    Game::Current().Prefs().SetFloat(kMusicKey, AudioBackGroundVolume());
}

void MusicHelper::SetAudioYinXiao(bool value) {
    SetAudioEffectVolumns(value ? kEffectsVolume : 0);
    Game::Current().Prefs().SetFloat(kEffectsKey, AudioSourceEffectValue());
}

void MusicHelper::SetAudioBackgroundVolumns(float value) {
    // Leaves before the source and the preferences are touched: 1 is taken, 1.2 changes neither.
    if (value > 1) return;
    m_AudioBackGroundSource.SetVolume(value);
    Game::Current().Prefs().SetFloat("AudioBackGroundVolume", value);
}

void MusicHelper::SetAudioEffectVolumns(float value) {
    if (value > 1) return;
    m_AudioEffectSource.SetVolume(value);
    Game::Current().Prefs().SetFloat("AudioSourceEffect", value);
}

void PlayClick() {
    MusicHelper::GetInstance().PlayEffect(Config::AnNiuClick);
}
