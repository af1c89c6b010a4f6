#pragma once

#include <string>
#include <string_view>

#include "engine/Singleton.h"
#include "engine/audio/AudioSource.h"

// The background music and the one-shot effects, by clip name.
class MusicHelper : public Singleton<MusicHelper> {
public:
    static MusicHelper& GetInstance() { return Instance(); }

    // Does not restart the track that is already on.
    void PlayMusic(std::string_view filepath, bool loop);
    void StopMusic();
    bool IsMusicPlaying() const { return m_AudioBackGroundSource.IsPlaying(); }
    void PlayEffect(std::string_view filepath);
    void StopEffect() { m_AudioEffectSource.Stop(); }

    // The settings' switches, for music and for effects; both are remembered.
    void SetAudioMusic(bool value);
    void SetAudioYinXiao(bool value);
    // A value above 1 is ignored.
    void SetAudioBackgroundVolumns(float value);
    void SetAudioEffectVolumns(float value);
    float AudioBackGroundVolume() const { return m_AudioBackGroundSource.Volume(); }
    float AudioSourceEffectValue() const { return m_AudioEffectSource.Volume(); }

protected:
    void Init() override;
    bool OutlivesScene() const override { return true; }

private:
    AudioSource m_AudioBackGroundSource;
    AudioSource m_AudioEffectSource;
    std::string m_strMusicName;
};

// The sound of every button.
void PlayClick();
