#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include <SDL_mixer.h>

class AudioSource;
struct AudioClip;

// The sound device. Short clips are decoded once and overlap freely. Long ones are streamed, one at a time: the latest
// that is not silenced.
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

private:
    struct Stream {
        const AudioSource* source;
        std::filesystem::path file;
        bool loop;
    };
    void ChooseStream();

    std::array<const AudioSource*, 32> channels_{};
    std::map<std::filesystem::path, Mix_Chunk*> decoded_;
    std::vector<Stream> streams_;
    const AudioSource* streaming_ = nullptr;
    Mix_Music* music_ = nullptr;
};
