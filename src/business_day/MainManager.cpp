/*
 * Handles the day screen's flying coins and event buttons. Drop_Gold_Coin puts each coin in
 * Gold_List, CoinsInFlight sums that list and LandCoins empties it. MainView::Instance must exist
 * before a coin is dropped or the buttons are cleared.
 */
#include "business_day/MainManager.h"

#include "business_day/MainView.h"
#include "business_day/events/BtnEvent.h"
#include "business_day/shelves/GoldIten.h"
#include "core/resources/LoadedObject.h"
#include "engine/base/Numbers.h"
#include "engine/layout/Instantiate.h"

void MainManager::Drop_Gold_Coin(int Number, const Node& TransPrent) {
    const MainView& screen = *MainView::Instance;
    auto& coin = LoadedObject::GetObject<GoldIten>("Prefabs/Item/Gold_Coin_Itme", *screen.CoinLayer);
    coin.Gold_Number = Number;
    // The coin is placed at the shelf before FlyTo, so that its flight starts there.
    coin.GetNode().SetCanvasPosition(TransPrent.CanvasPosition());
    Gold_List.emplace_back(&coin);
    coin.FlyTo(*screen.imgCoin);
}

int MainManager::CoinsInFlight() const {
    int coins = 0;
    for (const Handle<GoldIten>& coin : Gold_List) {
        // A handle whose coin is gone tests false and is skipped. The sum stops at the limit of
        // int and does not overflow.
        if (coin) coins = SaturatingAdd(coins, coin->Gold_Number);
    }
    return coins;
}

void MainManager::LandCoins() {
    // The list is emptied before the first coin lands, so nothing that Land does to Gold_List can
    // disturb this loop.
    for (const Handle<GoldIten>& coin : std::exchange(Gold_List, {})) {
        if (coin) coin->Land();
    }
}

void MainManager::Gener_Btn_Event(EventButtonType type, std::shared_ptr<WeiTuo> weituo, Node& TransPrent) {
    Instantiate<BtnEvent>("Prefabs/Item/Btn_Event", TransPrent).Init(type, std::move(weituo));
}

void MainManager::Delete_Obj_Event() {
    for (const BtnEvent* button : MainView::Instance->Event_Cont->GetAll<BtnEvent>()) {
        const bool stays = button->mType == EventButtonType::DailyReport || button->mType == EventButtonType::RankList;
        if (!stays) button->GetNode().Destroy();
    }
}
