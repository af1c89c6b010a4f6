#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

// Every file of the game is opened close-on-exec, so that no program that the game starts, such as the browser that
// takes a link, holds one of them open or can write into it.
namespace Files {

struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, Closer>;

// As std::fopen, close-on-exec. Null when it cannot be opened.
File Open(const std::filesystem::path& file, const char* mode);

// The whole of a file, or nothing when it cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);

}  // namespace Files
