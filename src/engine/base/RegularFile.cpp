/*
 * Reads a file into memory through a single descriptor: it opens the file, judges what was opened,
 * then gathers chunks until the end or the limit. A failure at any step returns its fault without
 * the text read so far.
 */
#include "engine/base/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes a descriptor when it goes out of scope.
struct Descriptor {
    int number;
    explicit Descriptor(int opened) : number(opened) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) close(number);
    }
};

}  // namespace

RegularFile RegularFile::Read(const std::filesystem::path& file, size_t most, Rest rest) {
    const auto failed = [](Fault fault) { return RegularFile{.fault = fault}; };
    const Descriptor descriptor(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (descriptor.number < 0 || fstat(descriptor.number, &status) != 0) return failed(Fault::kUnreadable);
    // Asked of the open descriptor, not the path, so the file judged is the one read even if the
    // path is replaced meanwhile.
    if (!S_ISREG(status.st_mode)) return failed(Fault::kNotRegular);
    if (rest == Rest::kRefused && std::cmp_greater(status.st_size, most)) return failed(Fault::kTooLarge);

    RegularFile read;
    char buffer[1 << 16];
    for (;;) {
        // With kLeft and a limit of 100000 the reads ask for at most 65536 bytes, then 34464, then
        // stop at 0.
        const size_t wanted = rest == Rest::kLeft ? std::min(sizeof buffer, most - read.text.size()) : sizeof buffer;
        if (wanted == 0) break;
        const ssize_t got = ::read(descriptor.number, buffer, wanted);
        // A signal came before any byte did, so the read is tried again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return failed(Fault::kUnreadable);
        if (got == 0) break;
        // It grew while being read.
        if (read.text.size() + static_cast<size_t>(got) > most) return failed(Fault::kTooLarge);
        read.text.append(buffer, static_cast<size_t>(got));
    }
    return read;
}
