#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/draw/Sdl.h"

namespace {

constexpr float kLongestDecodedSeconds = 10;
// Starts of one clip this close together go out in the same buffer of the device, sample for sample in step.
constexpr std::uint64_t kTogetherMs = 20;

int LevelOf(float volume) {
    return volume > 0 ? static_cast<int>(std::min(volume, 1.f) * MIX_MAX_VOLUME) : 0;
}

int LevelOf(const AudioSource& source) {
    return LevelOf(source.Volume());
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
    if (!chunk->second || (!loop && JoinTwin(source, chunk->second))) return;
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return;
    channels_.at(channel) = {&source, chunk->second, SDL_GetTicks64(), 1};
    Mix_Volume(channel, Level(channels_[channel]));
    Mix_PlayChannel(channel, chunk->second, loop ? -1 : 0);
}

// Two archers who loose in the same frame start the same clip in the same buffer, and its copies add sample for
// sample: twice the amplitude, 6 dB, where two shots heard apart add only their power, 3 dB; three come to 9.5 dB and
// drive the sum past full scale. So a clip started again within a moment of itself is not started twice: the channel
// that plays it is raised to the loudness of that many, and each source still counts as playing it. Only a source at
// the same volume joins, so that a silenced one neither silences nor adds to what another plays.
bool Mixer::JoinTwin(const AudioSource& source, Mix_Chunk* chunk) {
    const std::uint64_t now = SDL_GetTicks64();
    for (size_t channel = 0; channel < channels_.size(); ++channel) {
        Channel& playing = channels_[channel];
        if (playing.chunk != chunk || now - playing.startedAt >= kTogetherMs || !playing.source) continue;
        if (playing.source->Volume() != source.Volume()) continue;
        if (!Mix_Playing(static_cast<int>(channel)) || Mix_GetChunk(static_cast<int>(channel)) != chunk) continue;
        ++playing.copies;
        Mix_Volume(static_cast<int>(channel), Level(playing));
        return true;
    }
    return false;
}

int Mixer::Level(const Channel& channel) {
    return LevelOf(channel.source->Volume() * std::sqrt(static_cast<float>(channel.copies)));
}

void Mixer::Stop(const AudioSource& source) {
    for (size_t channel = 0; channel < channels_.size(); ++channel) {
        if (channels_[channel].source != &source) continue;
        Mix_HaltChannel(static_cast<int>(channel));
        channels_[channel] = {};
    }
    if (std::erase_if(streams_, [&](const Stream& stream) { return stream.source == &source; })) ChooseStream();
}

void Mixer::ApplyVolumes() {
    for (size_t channel = 0; channel < channels_.size(); ++channel) {
        if (channels_[channel].source) Mix_Volume(static_cast<int>(channel), Level(channels_[channel]));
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
