#pragma once

#include <array>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"

// The title music, and the battle sounds on a few sources so that a volley never drowns everything else.
class AudioManager : public Component {
public:
    static inline Handle<AudioManager> Instance;

    void Awake() override { Instance = this; }
    void Start() override;

    // A battle sound; dropped when every source is busy.
    void PlayMusic(std::string_view Name);
    void PlayMainMusic(std::string_view Name, float Volumns);
    // The title theme at its stored volume.
    void PlayTitleMusic();
    // Leaves the stored volume alone.
    void StopMainMusic() { MainSources.Stop(); }

    // Both store the volume, and ignore one above 1.
    void SetAudioBattleMusicVolumns(float value);
    void SetMainMusicVolumns(float value);
    // The settings' switches, for effects and for music.
    void SetAudioMusic(bool value);
    void SetMainAudioMusic(bool value);

    std::array<AudioSource, 4> audioSourceS;
    AudioSource MainSources;
};
