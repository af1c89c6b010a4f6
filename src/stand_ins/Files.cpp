#include "stand_ins/Files.h"

#include <stdexcept>

#include "engine/base/Files.h"
#include "engine/base/PrivateFiles.h"

std::string ReadWholeFile(const std::filesystem::path& file) {
    std::error_code unknown;
    // A pipe in its place would hold up whoever asks until something writes to it, and a device might never end.
    if (!is_regular_file(file, unknown)) return {};
    return Files::Read(file).value_or("");
}

bool WriteWholeFile(const std::filesystem::path& file, std::string_view bytes) {
    try {
        PrivateFiles::MakeFolder(file.parent_path());
    } catch (const std::runtime_error&) {  // the write fails too
    }
    if (!PrivateFiles::Prepare(file)) return false;
    const Files::File stream = Files::Open(file, "wb");
    return stream && std::fwrite(bytes.data(), 1, bytes.size(), stream.get()) == bytes.size() &&
           std::fflush(stream.get()) == 0;
}
