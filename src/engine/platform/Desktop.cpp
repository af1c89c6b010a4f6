#include "engine/platform/Desktop.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

bool Desktop::OpenUrl(const std::string& url, std::function<void()> failed) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) return false;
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
    if (posix_spawnp(&process, program.c_str(), nullptr, nullptr, arguments, environ) != 0) return fail();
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
