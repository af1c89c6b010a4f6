#include "engine/audio/Mixer.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/draw/Sdl.h"

namespace {

constexpr float kLongestDecodedSeconds = 10;

int LevelOf(const AudioSource& source) {
    return source.Volume() > 0 ? static_cast<int>(std::min(source.Volume(), 1.f) * MIX_MAX_VOLUME) : 0;
}

}  // namespace

std::shared_ptr<Mixer> Mixer::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_F32SYS, Limiter::kChannels, 1024) != 0) {
        Log::Warning("no sound device, playing in silence: {}", SDL_GetError());
        return nullptr;
    }
    auto mixer = std::make_shared<Mixer>();
    Mix_AllocateChannels(static_cast<int>(mixer->channels_.size()));
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // SDL converts what the mixer makes to what the device takes, so the mix is in the format asked for.
    if (Mix_QuerySpec(&rate, &format, &channels) && format == AUDIO_F32SYS && channels == Limiter::kChannels) {
        mixer->limiter_ = std::make_unique<Limiter>(rate);
        Mix_SetPostMix(&Mixer::Limit, mixer.get());
    } else {
        Log::Warning("the sound device mixes as {:#x} in {} channels, and plays unlimited", format, channels);
    }
    return mixer;
}

void Mixer::Listen(Listener listener) {
    if (!limiter_) return;
    // Taking the hook away waits for the buffer being mixed, so the sound's thread never sees the listener change.
    Mix_SetPostMix(nullptr, nullptr);
    listener_ = std::move(listener);
    Mix_SetPostMix(&Mixer::Limit, this);
}

void Mixer::Limit(void* mixer, std::uint8_t* stream, int bytes) {
    auto& self = *static_cast<Mixer*>(mixer);
    const std::span samples(reinterpret_cast<float*>(stream), bytes / sizeof(float));
    if (self.listener_) self.mixed_.assign(samples.begin(), samples.end());
    self.limiter_->Process(samples);
    if (self.listener_) self.listener_(self.mixed_, samples, self.limiter_->Gains());
}

Mixer::~Mixer() {
    Mix_SetPostMix(nullptr, nullptr);
    Mix_FreeMusic(music_);
    for (const auto& [file, chunk] : decoded_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Play(const AudioSource& source, const AudioClip& clip, bool loop) {
    if (clip.seconds > kLongestDecodedSeconds) {
        streams_.push_back({&source, clip.file, loop});
        return ChooseStream();
    }
    const auto [chunk, added] = decoded_.try_emplace(clip.file);
    if (added) chunk->second = Mix_LoadWAV_RW(OpenForReading(clip.file), 1);
    const int channel = Mix_GroupAvailable(-1);
    if (!chunk->second || channel < 0) return;
    channels_.at(channel) = &source;
    Mix_Volume(channel, LevelOf(source));
    Mix_PlayChannel(channel, chunk->second, loop ? -1 : 0);
}

void Mixer::Stop(const AudioSource& source) {
    for (size_t channel = 0; channel < channels_.size(); ++channel) {
        if (channels_[channel] != &source) continue;
        Mix_HaltChannel(static_cast<int>(channel));
        channels_[channel] = nullptr;
    }
    if (std::erase_if(streams_, [&](const Stream& stream) { return stream.source == &source; })) ChooseStream();
}

void Mixer::ApplyVolumes() {
    for (size_t channel = 0; channel < channels_.size(); ++channel) {
        if (channels_[channel]) Mix_Volume(static_cast<int>(channel), LevelOf(*channels_[channel]));
    }
    ChooseStream();
}

void Mixer::ChooseStream() {
    const auto audible = std::find_if(streams_.rbegin(), streams_.rend(), [](const Stream& stream) {
        return stream.source->IsPlaying() && LevelOf(*stream.source) > 0;
    });
    const AudioSource* chosen = audible == streams_.rend() ? nullptr : audible->source;
    if (chosen) Mix_VolumeMusic(LevelOf(*chosen));
    if (std::exchange(streaming_, chosen) == chosen) return;
    Mix_FreeMusic(music_);
    music_ = chosen ? Mix_LoadMUS_RW(OpenForReading(audible->file), 1) : nullptr;
    if (music_) Mix_PlayMusic(music_, audible->loop ? -1 : 1);
}

void Mixer::Hush(bool hushed) {
    if (hushed) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}
