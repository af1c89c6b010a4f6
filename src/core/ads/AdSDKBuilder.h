#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

class AdNetwork;

// The game's only link to the ad network. Whatever thread an event comes on, it is handled on the main one.
class AdSDKBuilder : public Component {
public:
    static inline Handle<AdSDKBuilder> Instance;

    void Awake() override;

    void loadVideo();
    bool bIsLoadedAD() const;
    // `onReward` runs at most once, and only for this video.
    void ShowVideo(std::function<void()> onReward);

private:
    void InitSDK();
    void onAdLoadFail(const std::string& placementId, const std::string& message) const;

    AdNetwork* network_ = nullptr;
    std::string JILIPlantform;
    bool hasShownVideo_ = false;
};
