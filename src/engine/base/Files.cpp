/*
 * Opens files as handles that close themselves, and reads a whole file through one into a string.
 */
#include "engine/base/Files.h"

namespace Files {

File Open(const std::filesystem::path& file, const char* mode) {
    // "e" opens the descriptor with O_CLOEXEC.
    return File(std::fopen(file.c_str(), (std::string(mode) + "e").c_str()));
}

std::optional<std::string> Read(const std::filesystem::path& file) {
    const File stream = Open(file, "rb");
    if (!stream) return std::nullopt;
    std::string bytes;
    char buffer[1 << 16];
    for (size_t read = 0; (read = std::fread(buffer, 1, sizeof buffer, stream.get())) > 0;) bytes.append(buffer, read);
    // fread returns 0 both at the end and on an error; without this check, half a file would pass
    // for the whole.
    if (std::ferror(stream.get())) return std::nullopt;
    return bytes;
}

}  // namespace Files
