#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

struct AudioClip {
    std::filesystem::path file;
    float seconds = 0;

    // An Ogg Vorbis file by resource path ("Music/升级"); null when there is none.
    static std::shared_ptr<const AudioClip> Load(std::string_view path);
};
