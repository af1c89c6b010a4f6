#pragma once

#include <functional>
#include <string>

// The one way from an ad button to its bonus:
//
//     RewardedVideoFlow::Run({.grant = [this] { Revive(); }, .rewardLog = "广告播放完毕"});
struct RewardedVideoFlow {
    std::function<void()> grant;  // runs on the main thread, at most once
    std::string clickLog;
    std::string rewardLog;
    bool clickSound = true;
    bool logsMainThread = true;

    // Grants at once in no-SDK or ad-free play; otherwise after a watched video, or says that none is ready.
    static void Run(RewardedVideoFlow site);
    static bool GrantsAtOnce();
};
