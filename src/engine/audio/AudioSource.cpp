/*
 * Tracks what a source plays by step counts and passes the sound itself to the mixer, if there is
 * one.
 */
#include "engine/audio/AudioSource.h"

#include "engine/Game.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/Clock.h"

namespace {

Mixer* Device() {
    return Game::Current().Find<Mixer>();
}

}  // namespace

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::Play(std::shared_ptr<const AudioClip> clip, bool loop) {
    Stop();
    clip_ = std::move(clip);
    if (!clip_) return;
    loop_ = loop;
    // Set before the mixer is called, because it asks IsPlaying() when it chooses a stream.
    endsAt_ = Clock::RealSteps() + Clock::StepsIn(clip_->seconds);
    if (Mixer* mixer = Device()) mixer->Play(*this, *clip_, loop);
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip) {
    // Leaves `clip_` and `endsAt_` alone, so IsPlaying() does not count one-shots.
    if (Mixer* mixer = Device(); mixer && clip) mixer->Play(*this, *clip, false);
}

void AudioSource::Stop() {
    loop_ = false;
    endsAt_ = 0;
    // The mixer holds pointers to its sources, so the destructor relies on this to make it forget
    // them.
    if (Mixer* mixer = Device()) mixer->Stop(*this);
}

bool AudioSource::IsPlaying() const {
    return loop_ || Clock::RealSteps() < endsAt_;
}

void AudioSource::SetVolume(float volume) {
    volume_ = volume;
    if (Mixer* mixer = Device()) mixer->ApplyVolumes();
}
