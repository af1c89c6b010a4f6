/*
 * Takes an ad button's press to its bonus, either directly or by way of a video, with the same
 * grant call at the end of both.
 */
#include "core/ads/RewardedVideoFlow.h"

#include "core/ads/AdSDKBuilder.h"
#include "core/audio/MusicHelper.h"
#include "core/dialogs/Toasts.h"
#include "core/flow/LoginUI.h"
#include "core/tables/DataManager.h"
#include "engine/base/Log.h"

bool RewardedVideoFlow::GrantsAtOnce() {
    return Data().bIsNoSDK || (LoginUI::Instance && LoginUI::Instance->Is_Free_Ads);
}

void RewardedVideoFlow::Run(RewardedVideoFlow site) {
    if (site.clickSound) PlayClick();
    if (!site.clickLog.empty()) Log::Info("{}", site.clickLog);
    if (GrantsAtOnce()) return site.grant();

    AdSDKBuilder& ads = *AdSDKBuilder::Instance;
    if (!ads.bIsLoadedAD()) {
        ShowToast("广告还没加载出来");
        // This press earns nothing, but the new request gives a later one a chance.
        ads.loadVideo();
        return;
    }
    // The site moves into the callback, which may run after Run has returned.
    ads.ShowVideo([site = std::move(site)] {
        if (!site.rewardLog.empty()) Log::Info("{}", site.rewardLog);
        if (site.logsMainThread) Log::Info("主线程执行");
        site.grant();
    });
}
