#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/Limiter.h"

class AudioSource;
struct AudioClip;
struct Mix_Chunk;
struct _Mix_Music;  // SDL_mixer's own name for what it calls Mix_Music

// The sound device. Short clips are decoded once and overlap freely, but a clip started again within a moment of itself
// is heard once, as loud as that many would be together. Long ones are streamed, one at a time: the latest that is not
// silenced. Everything is mixed in floating point, where a sum past full scale is kept whole, and the
// limiter brings it under full scale on its way to the device.
class Mixer {
public:
    // Null when the machine has no sound; the game then plays in silence.
    static std::shared_ptr<Mixer> Open();
    ~Mixer();

    void Play(const AudioSource& source, const AudioClip& clip, bool loop);
    void Stop(const AudioSource& source);
    void ApplyVolumes();
    // While the game stands still in the background, its sound waits with it, and a clip goes on where it was.
    void Hush(bool hushed);

    // Hears each buffer the mixer sends to the device, on the sound's own thread: the sum of all that plays, the same
    // once limited (Limiter::Latency() frames later), and the gain the limiter gave each frame. For measuring what a
    // player hears: a buffer that the listener arrives in may go out unlimited.
    using Listener =
        std::function<void(std::span<const float> mixed, std::span<const float> heard, std::span<const float> gains)>;
    void Listen(Listener listener);

private:
    struct Stream {
        const AudioSource* source;
        std::filesystem::path file;
        bool loop;
    };
    // What a channel plays: the source it plays for, and how many starts of its clip it stands for.
    struct Channel {
        const AudioSource* source = nullptr;
        Mix_Chunk* chunk = nullptr;
        std::uint64_t startedAt = 0;
        int copies = 0;
    };
    bool JoinTwin(const AudioSource& source, Mix_Chunk* chunk);
    static int Level(const Channel& channel);
    void ChooseStream();
    static void Limit(void* mixer, std::uint8_t* stream, int bytes);

    std::array<Channel, 32> channels_{};
    std::map<std::filesystem::path, Mix_Chunk*> decoded_;
    std::vector<Stream> streams_;
    const AudioSource* streaming_ = nullptr;
    _Mix_Music* music_ = nullptr;
    std::unique_ptr<Limiter> limiter_;
    Listener listener_;
    std::vector<float> mixed_;
};
