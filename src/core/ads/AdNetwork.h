#pragma once

#include <functional>
#include <string>
#include <string_view>

// A rewarded-video network, adopted by the game at start-up. It may call any handler from a thread of its own.
class AdNetwork {
public:
    using LoadFailHandler = std::function<void(const std::string& placementId, const std::string& message)>;

    virtual ~AdNetwork() = default;

    virtual void Init(std::string_view appId, std::string_view appKey, LoadFailHandler onLoadFail) = 0;
    virtual void Load(const std::string& placementId) = 0;
    virtual bool IsReady(const std::string& placementId) const = 0;
    // `onReward` belongs to this showing, and is dropped if it ends without a reward.
    virtual void Show(const std::string& placementId, std::function<void()> onReward) = 0;
};
