#include "engine/platform/Desktop.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include <SDL.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFileScheme = "file://";

// Whether a link names a regular file in `folder`: nothing that a reply or a banner names can lead the browser to any
// other file of the player's.
bool NamesAFileIn(const fs::path& folder, std::string_view url) {
    if (!url.starts_with(kFileScheme)) return false;
    // The browser reads what follows the scheme up to the next slash as a host, and the path from that slash: so a
    // link without one, which would be read here against the working folder, names no file of ours. Only this
    // machine's name for itself may stand as the host.
    const size_t start = url.find('/', kFileScheme.size());
    const std::string_view host = std::string_view(url).substr(kFileScheme.size(), start - kFileScheme.size());
    if (start == std::string_view::npos || !(host.empty() || host == "localhost")) return false;
    std::string path;
    for (size_t at = start; at < url.size(); ++at) {
        unsigned byte = 0;
        if (url[at] == '%' && at + 2 < url.size() && std::sscanf(url.data() + at + 1, "%2x", &byte) == 1) {
            if (byte == 0) return false;
            path += static_cast<char>(byte);
            at += 2;
        } else {
            path += url[at];
        }
    }
    if (folder.empty()) return false;
    std::error_code unknown;
    const fs::path file = fs::canonical(path, unknown);
    const fs::path inside = fs::canonical(folder, unknown);
    if (unknown || !fs::is_regular_file(file, unknown)) return false;
    return std::ranges::mismatch(inside, file).in1 == inside.end();
}

}  // namespace

std::string FileUrl(const fs::path& file) {
    std::string url(kFileScheme);
    for (const char c : fs::absolute(file).lexically_normal().string()) {
        const bool plain =
            std::isalnum(static_cast<unsigned char>(c)) || std::string_view("/-._~").find(c) != std::string_view::npos;
        url += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return url;
}

bool Desktop::OpenUrl(const std::string& url, std::function<void()> failed) {
    if (!url.starts_with("http://") && !url.starts_with("https://") && !NamesAFileIn(shippedFiles, url)) return false;
    openedUrls.push_back(url);
    const auto fail = [&] {
        if (failed) failed();
        return false;
    };
    if (opener.empty()) return fail();
    if (!attached) return true;
    // The opener says by its exit status whether a browser took the link, which it may keep open for as long as the
    // browser runs: so it is heard from later, never waited for.
    std::string program = opener, link = url;
    char* arguments[] = {program.data(), link.data(), nullptr};
    pid_t process = 0;
    // With the standard streams alone: whatever else the game holds open, the browser is given none of it.
    posix_spawn_file_actions_t streamsAlone;
    posix_spawn_file_actions_init(&streamsAlone);
    posix_spawn_file_actions_addclosefrom_np(&streamsAlone, STDERR_FILENO + 1);
    const int refused = posix_spawnp(&process, program.c_str(), &streamsAlone, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&streamsAlone);
    if (refused != 0) return fail();
    started_.push_back({process, std::move(failed)});
    return true;
}

void Desktop::Poll() {
    for (size_t i = 0; i < started_.size();) {
        int status = 0;
        if (waitpid(started_[i].process, &status, WNOHANG) == 0) {
            ++i;
            continue;
        }
        const std::function<void()> failed = std::move(started_[i].failed);
        started_.erase(started_.begin() + static_cast<std::ptrdiff_t>(i));
        if (!(WIFEXITED(status) && WEXITSTATUS(status) == 0) && failed) failed();
    }
}

void Desktop::SetClipboard(const std::string& text) {
    clipboard = text;
    if (attached) SDL_SetClipboardText(text.c_str());
}
