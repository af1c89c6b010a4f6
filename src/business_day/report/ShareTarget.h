#pragma once

#include <string>

// Where the daily report's share goes. The game adopts one at start-up.
class ShareTarget {
public:
    virtual ~ShareTarget() = default;

    // Returns at once; nothing tells whether the player went through with it.
    virtual void ShareText(const std::string& title, const std::string& text) = 0;
};
