#include "stand_ins/Files.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/base/PrivateFiles.h"

std::string ReadWholeFile(const std::filesystem::path& file) {
    std::error_code unknown;
    // A pipe in its place would hold up whoever asks until something writes to it, and a device might never end.
    if (!is_regular_file(file, unknown)) return {};
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

bool WriteWholeFile(const std::filesystem::path& file, std::string_view bytes) {
    try {
        PrivateFiles::MakeFolder(file.parent_path());
    } catch (const std::runtime_error&) {  // the write fails too
    }
    if (!PrivateFiles::Prepare(file)) return false;
    std::ofstream stream(file, std::ios::binary);
    return static_cast<bool>(stream << bytes << std::flush);
}
