#pragma once

#include <string>
#include <vector>

// What the game asks of the machine around it: Game::Current().Own<Desktop>(). Without a window it only remembers.
class Desktop {
public:
    // Hands an http or https link to the browser, and refuses anything else.
    bool OpenUrl(const std::string& url);
    void SetClipboard(const std::string& text);

    std::vector<std::string> openedUrls;
    std::string clipboard;
    bool attached = false;  // a window is open
};
