/*
 * Links the game to the ad network: it starts the network, preloads a video, and passes on rewards
 * and load failures. InitSDK has to come before any other call, as it sets both the network and
 * the placement id. The network's handlers only post to the main thread's queue, and the posted
 * work checks that this component still exists.
 */
#include "core/ads/AdSDKBuilder.h"

#include "core/BuildSettings.h"
#include "core/ads/AdNetwork.h"
#include "core/dialogs/Toasts.h"
#include "engine/Game.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"

void AdSDKBuilder::Awake() {
    Instance = this;
    InitSDK();
    loadVideo();
}

void AdSDKBuilder::InitSDK() {
    Game& game = Game::Current();
    network_ = game.Find<AdNetwork>();
    if (!network_) throw FatalError("The game was started without an ad network.", Fault::Other);

    const auto& settings = game.Own<BuildSettings>();
    JILIPlantform = settings.ad_placement_id;
    network_->Init(settings.ad_app_id, settings.ad_app_key,
                   [&queue = game.MainThread()](const std::string& placementId, const std::string& message) {
                       // The strings are copied, since the references may be gone when the queue
                       // gets to this.
                       queue.Post([placementId, message] {
                           if (Instance) Instance->onAdLoadFail(placementId, message);
                       });
                   });
}

void AdSDKBuilder::loadVideo() {
    network_->Load(JILIPlantform);
}

bool AdSDKBuilder::bIsLoadedAD() const {
    return network_->IsReady(JILIPlantform);
}

void AdSDKBuilder::ShowVideo(std::function<void()> onReward) {
    Log::Info("Developer show video....");
    hasShownVideo_ = true;
    // All copies of the handler share this one callback, so a second report for the same video
    // finds it already emptied.
    const auto pending = std::make_shared<std::function<void()>>(std::move(onReward));
    const auto reward = [bridge = Handle<AdSDKBuilder>(this), pending] {
        if (!bridge || !*pending) return;
        bridge->loadVideo();
        // The callback is emptied before it runs, so even a report arriving during the reward
        // cannot grant it twice.
        std::exchange(*pending, nullptr)();
    };
    network_->Show(JILIPlantform, [reward, &queue = Game::Current().MainThread()] { queue.Post(reward); });
}

void AdSDKBuilder::onAdLoadFail(const std::string& placementId, const std::string& message) const {
    Log::Info("广告加载失败:{}{}", placementId, message);
    // A player who has never watched a video is not bothered with the preload's failure.
    if (hasShownVideo_) ShowToast("广告加载失败");
}
