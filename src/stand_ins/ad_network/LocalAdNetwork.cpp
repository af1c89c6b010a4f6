#include "stand_ins/ad_network/LocalAdNetwork.h"

#include <thread>

#include "stand_ins/ad_network/AdCard.h"

namespace {

// Events come from another thread, as a real network's do. Waiting for it keeps one seed playing one game.
void ReportFromOwnThread(const std::function<void()>& event) {
    std::thread(event).join();
}

}  // namespace

void LocalAdNetwork::Init(std::string_view /*appId*/, std::string_view /*appKey*/, LoadFailHandler onLoadFail) {
    onLoadFail_ = std::move(onLoadFail);
}

void LocalAdNetwork::Load(const std::string& placementId) {
    ready_ = !failsToLoad;
    if (failsToLoad) ReportFromOwnThread([&] { onLoadFail_(placementId, "no video available"); });
}

void LocalAdNetwork::Show(const std::string& /*placementId*/, std::function<void()> onReward) {
    if (!ready_) return;
    // A video that is closed early stays ready for another try.
    AdCard::Instance->Play([this, onReward = std::move(onReward)] {
        ready_ = false;
        ReportFromOwnThread(onReward);
    });
}
