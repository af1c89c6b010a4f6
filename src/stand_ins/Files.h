#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Empty when the file cannot be read or is no regular file.
std::string ReadWholeFile(const std::filesystem::path& file);
// Makes its folder too, and the file for its owner's eyes alone.
bool WriteWholeFile(const std::filesystem::path& file, std::string_view bytes);
