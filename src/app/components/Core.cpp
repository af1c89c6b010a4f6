/*
 * Registers the classes shared across the game, such as audio, dialogs and game flow, for layouts
 * to name. AdCard is listed here too, though its header is under ad_network and not core. App runs
 * this list before the five feature lists.
 */
#include "app/components/Components.h"
#include "core/ads/AdSDKBuilder.h"
#include "core/audio/AudioManager.h"
#include "core/dialogs/BalanceCounters.h"
#include "core/dialogs/CommonUI.h"
#include "core/dialogs/ItemHintPanel.h"
#include "core/dialogs/NoticeWindow.h"
#include "core/dialogs/OKPanel.h"
#include "core/dialogs/PopUI.h"
#include "core/dialogs/TipsManager.h"
#include "core/dialogs/Toasts.h"
#include "core/dialogs/WindowQueue.h"
#include "core/flow/GameGoOn.h"
#include "core/flow/GameOver.h"
#include "core/flow/GamePlay.h"
#include "core/flow/GameTotalCtr.h"
#include "core/flow/GameUI.h"
#include "core/flow/LodingManager.h"
#include "core/flow/LoginUI.h"
#include "core/flow/WorldTimeManager.h"
#include "core/tables/Fanyi.h"
#include "engine/layout/ComponentRegistry.h"
#include "stand_ins/ad_network/AdCard.h"

void RegisterCore(ComponentRegistry& registry) {
    // In alphabetical order.
    REGISTER(AdCard);
    REGISTER(AdSDKBuilder);
    REGISTER(AudioManager);
    REGISTER(BalanceCounters);
    REGISTER(CommonUI);
    REGISTER(Fanyi);
    REGISTER(GameGoOn);
    REGISTER(GameOver);
    REGISTER(GamePlay);
    REGISTER(GameTotalCtr);
    REGISTER(GameUI);
    REGISTER(ItemHintPanel);
    REGISTER(LodingManager);
    REGISTER(LoginUI);
    REGISTER(NoticeWindow);
    // Stands beside NoticeWindow and not under R. No header above bears its name, so its
    // declaration has to arrive through one of them.
    REGISTER(ReadOnlyNotice);
    REGISTER(OKPanel);
    REGISTER(PopUI);
    REGISTER(TipsManager);
    REGISTER(Toasts);
    // MainView::BeginNightfall withdraws the day's waiting events from this queue.
    REGISTER(WindowQueue);
    // MainView::BeginNightfall stops the day's clock through this class's Instance.
    REGISTER(WorldTimeManager);
}
