#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

// What a file that the game ships holds, read only from a regular file: a pipe, a device or a runaway file in its place
// would otherwise hang the reader or fill the memory. Opening without blocking keeps a pipe from waiting for a writer.
struct RegularFile {
    enum class Fault { kNone, kUnreadable, kNotRegular, kTooLarge };
    // What lies past `most` bytes: a fault, or left unread (to read a header).
    enum class Rest { kRefused, kLeft };

    static RegularFile Read(const std::filesystem::path& file, size_t most, Rest rest = Rest::kRefused);

    Fault fault = Fault::kNone;
    std::string text;  // empty on a fault
};
