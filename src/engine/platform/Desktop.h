#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

// A link to a file on this machine, which outlives the game, unlike a page that a stand-in serves while it runs.
std::string FileUrl(const std::filesystem::path& file);

// What the game asks of the machine around it: Game::Current().Own<Desktop>(). Without a window it only remembers.
class Desktop {
public:
    // Hands an http or https link to the browser, or a file link to a document among `shippedFiles`, and refuses
    // anything else. If no browser takes it, `failed` runs: at once, or from a later step when the opener has given
    // up.
    bool OpenUrl(const std::string& url, std::function<void()> failed = {});
    void SetClipboard(const std::string& text);
    // Each step: hears how the openers that were started have ended.
    void Poll();

    std::vector<std::string> openedUrls;
    std::string clipboard;
    bool attached = false;  // a window is open
    // The program that hands a link to the browser, with no shell in between; empty when there is none. Without a
    // window nothing is started, and a link fails only when this is empty.
    std::string opener = "xdg-open";
    // The game's own files, among which a file link may name a document.
    std::filesystem::path shippedFiles;

private:
    struct Started {
        pid_t process;
        std::function<void()> failed;
    };
    std::vector<Started> started_;
};
