#pragma once

#include <string>
#include <vector>

#include "engine/Singleton.h"

// The maker's banners, each shown once, one after another.
class ActivityManager : public Singleton<ActivityManager> {
public:
    // Shows the next banner, if there is one and the title screen is still up.
    void Init() override;

    std::vector<std::string> lstImagPaths;
    std::vector<std::string> lstUrls;  // the page that each picture opens

private:
    void Show(size_t banner) const;

    size_t index = 0;
};
