/*
 * Finds a clip's length by reading two numbers straight out of the file's bytes, without decoding
 * any sound.
 */
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "engine/Game.h"
#include "engine/base/Files.h"

namespace {

template <class Number>
Number NumberAt(const std::string& bytes, size_t found, size_t offset) {
    // Stays zero when the marker is missing or the file ends too soon, which Load() turns into
    // null. The bytes are copied because the number may lie at an unaligned address.
    Number number = 0;
    if (found != std::string::npos && found + offset + sizeof number <= bytes.size()) {
        std::memcpy(&number, bytes.data() + found + offset, sizeof number);
    }
    return number;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view path) {
    const std::filesystem::path file = Game::Current().AssetDir() / (std::string(path) + ".ogg");
    const std::optional<std::string> read = Files::Read(file);
    if (!read) return nullptr;
    const std::string& bytes = *read;

    // The length needs no decoding: the first header holds the rate, and the last page the number of samples.
    const auto rate = NumberAt<std::uint32_t>(bytes, bytes.find("\x01vorbis"), 12);
    // Searching from the end finds the last page, whose position counts the samples of the whole
    // stream: 441000 at a rate of 44100 is ten seconds.
    const auto samples = NumberAt<std::int64_t>(bytes, bytes.rfind("OggS"), 6);
    if (rate == 0 || samples <= 0) return nullptr;
    return std::make_shared<AudioClip>(AudioClip{file, static_cast<float>(samples) / rate});
}
