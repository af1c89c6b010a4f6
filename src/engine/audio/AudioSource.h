#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

// Plays clips at one volume. It keeps time by the game's real clock, so it behaves the same without a sound device.
// A null clip plays nothing.
class AudioSource {
public:
    AudioSource() = default;
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    // Replaces what this source was playing.
    void Play(std::shared_ptr<const AudioClip> clip, bool loop = false);
    // Overlaps whatever else it is playing.
    void PlayOneShot(const std::shared_ptr<const AudioClip>& clip);
    void Stop();
    bool IsPlaying() const;

    void SetVolume(float volume);
    float Volume() const { return volume_; }
    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
    bool Loops() const { return loop_; }

private:
    std::shared_ptr<const AudioClip> clip_;
    std::int64_t endsAt_ = 0;
    float volume_ = 1;
    bool loop_ = false;
};
