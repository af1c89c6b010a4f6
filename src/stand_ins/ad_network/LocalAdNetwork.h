#pragma once

#include "core/ads/AdNetwork.h"

// Stands in for an ad network: its "video" is a plainly labelled card.
class LocalAdNetwork : public AdNetwork {
public:
    void Init(std::string_view appId, std::string_view appKey, LoadFailHandler onLoadFail) override;
    void Load(const std::string& placementId) override;
    bool IsReady(const std::string& /*placementId*/) const override { return ready_; }
    void Show(const std::string& placementId, std::function<void()> onReward) override;

    // Makes every later load fail, as on a phone without a signal.
    bool failsToLoad = false;

private:
    LoadFailHandler onLoadFail_;
    bool ready_ = false;
};
