#include "stand_ins/Files.h"

#include <fstream>
#include <sstream>

std::string ReadWholeFile(const std::filesystem::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

bool WriteWholeFile(const std::filesystem::path& file, std::string_view bytes) {
    std::error_code ignored;  // the write fails too
    create_directories(file.parent_path(), ignored);
    std::ofstream stream(file, std::ios::binary);
    return static_cast<bool>(stream << bytes << std::flush);
}
