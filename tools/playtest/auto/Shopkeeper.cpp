/*
 * Runs the shop by day, one chore per call: DoChore tries four chores in order and stops at the
 * first that finds something to do. Each reads the market's state to decide and then acts through
 * taps. True means that a chore was attempted, not that its taps landed, so a later call decides
 * afresh. WelcomeTeam sets newStock_ and Deliver uses it up, which ties deliveries to returning
 * teams.
 */
#include "playtest/auto/Shopkeeper.h"

#include <algorithm>

#include "business_day/MainView.h"
#include "business_day/YingYe.h"
#include "business_day/events/BtnEvent.h"
#include "business_day/events/EventYingYePanel.h"
#include "business_day/shelves/HuoJIaItem.h"
#include "business_day/shelves/ListingItem.h"
#include "business_day/shelves/ListingManager.h"
#include "core/save/LocalDataMgr.h"
#include "core/save/Warehouse.h"
#include "engine/Game.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "playtest/auto/Finger.h"
#include "staff/expeditions/Destinations.h"
#include "staff/expeditions/DispatchManager.h"
#include "staff/expeditions/DropManager.h"

namespace {

// A dear stack beats a big one once the big one would outlast the day.
constexpr int kUnitsSoldInDay = 15;

// Teams count from 1 and the array from 0; at() throws for a number outside 1 to 3.
Node& TeamButton(int team) {
    const MainView& day = *MainView::Instance;
    return std::array{day.Btn_PaiQian01, day.Btn_PaiQian02, day.Btn_PaiQian03}.at(team - 1)->GetNode();
}

// Whoever is still out at nightfall misses the fight.
std::vector<int> DestinationsInReach() {
    std::vector<int> destinations;
    for (int destination = 1; destination <= DropManager::kDestinations; ++destination) {
        // With the clock at 10 and the battle at 20, a travel time of 7 passes (19 < 20) and one
        // of 8 does not.
        if (Market().WorldTiem + TravelTime(destination) + 2 < Market().Battle_Time)
            destinations.push_back(destination);
    }
    return destinations;
}

bool CanFillLineOf(const std::shared_ptr<WeiTuo>& commission) {
    // One line that can be filled is enough, as lines are handed in one by one. A null commission
    // has none.
    return commission && std::ranges::any_of(commission->lstWupinNeed, [](const auto& need) {
               return WarehouseCount(need->WuPingID) >= need->WuPingNumber;
           });
}

// The line reads "held/wanted".
bool CanHandIn(const Node& line) {
    if (!line.IsShown() || !line.At<Button>("BtnSend").Interactable()) return false;
    const std::string amounts = line.At<Text>("txtNum").ShownText();
    // stoi stops at the slash, so 12/10 compares 12 with 10.
    return std::stoi(amounts) >= std::stoi(amounts.substr(amounts.find('/') + 1));
}

bool HasGoodsInWarehouse() {
    return std::ranges::any_of(Market().WuPingDic, [](const auto& entry) {
        return entry.second->WuPingType == GoodsType::kShelfGoods && entry.second->WuPingNumber > 0;
    });
}

int TakingsFrom(const ListingItem* tile) {
    // At a price of 10, a stack of 40 counts as 15 units and makes 150, so 6 units at 30 win with
    // 180.
    return tile->wupinInfo->Price * std::min(tile->wupinInfo->WuPingNumber, kUnitsSoldInDay);
}

}  // namespace

bool Shopkeeper::DoChore() {
    return WelcomeTeam() || SendTeam() || Deliver() || Restock();
}

bool Shopkeeper::WelcomeTeam() {
    for (int team = 1; team <= DispatchManager::kTeams; ++team) {
        if (!Market().Is_PaiQian_Go_to[team] || !Market().Is_PaiQqian_Come_Back[team]) continue;
        newStock_ = true;
        if (finger_.Tap(TeamButton(team))) finger_.Tap(*MainView::Instance->_RegressionView, "Btn_Close");
        return true;
    }
    return false;
}

// Takes the destinations in turn, since each has books of its own.
bool Shopkeeper::SendTeam() {
    if (!habits_.sendsTeams || Market().Is_Battle) return false;
    for (int team = 1; team <= DispatchManager::kTeams; ++team) {
        if (!Market().Is_Unlock[team] || Market().Is_PaiQian_Go_to[team]) continue;
        const std::vector<int> destinations = DestinationsInReach();
        // Neither condition depends on the team, so if one team cannot go, no later one can.
        if (destinations.empty() || DispatchManager::Instance().Guide_Deploy().size() < DispatchManager::kTeamSize)
            break;

        const Node& window = *MainView::Instance->_DispatchView;
        // The count goes up even if the taps then fail. With destinations 1, 2 and 3 in reach and
        // trips_ at 4, the index is 1, which gives destination 2 and so child 1.
        const int destination = destinations[trips_++ % destinations.size()];
        if (finger_.Tap(TeamButton(team)) && finger_.Tap(window.At("Destinations").Child(destination - 1)) &&
            finger_.Tap(window, "Btn_Deploy")) {
            finger_.Tap(window, "Btn_Go");
        }
        return true;
    }
    return false;
}

bool Shopkeeper::Deliver() {
    // The flag is cleared even when nothing can be handed in, so the commissions are checked once
    // and then left until another team returns.
    if (!std::exchange(newStock_, false)) return false;
    const auto canFill = [](const auto& entry) { return CanFillLineOf(entry.second); };
    if (!CanFillLineOf(Market().DailyShopEvent) && std::ranges::none_of(Market().WeiTuoList, canFill)) return false;

    const Node& receipt = YingYe::instance->eventYingYePanel->GetNode();
    const std::vector<BtnEvent*> buttons = MainView::Instance->Event_Cont->GetAll<BtnEvent>();
    // Time passes with each tap, and a button may be gone by its turn. Handles can be tested for
    // that; plain pointers would dangle.
    for (BtnEvent* button : std::vector<Handle<BtnEvent>>(buttons.begin(), buttons.end())) {
        if (!button || button->mType > EventButtonType::DailyPurchase || !finger_.Tap(button->GetNode())) continue;
        for (const Node* line : receipt.At("lstSendItems").Children()) {
            if (CanHandIn(*line) && finger_.Tap(*line, "BtnSend"))
                finger_.Tap(Game::Current().Root().At("ItemHintPanel"), "close");
        }
        finger_.Tap(receipt, "btnOK");
    }
    return true;
}

bool Shopkeeper::Restock() {
    if (Market().Is_Battle || !HasGoodsInWarehouse()) return false;
    for (HuoJIaItem* shelf : ListingManager::Shelves()) {
        // One empty shelf is tried per call; a shelf with anything left on it waits until it has
        // sold out.
        if (!shelf->GetIs_Unlock() || shelf->Count() > 0) continue;
        if (finger_.Tap(shelf->GetNode(), "Btn_Shanjia")) {
            const ListingItem* best = std::ranges::max(ListingManager::Instance().ItmeList, {}, TakingsFrom);
            if (finger_.Tap(best->GetNode())) finger_.Tap(*MainView::Instance->ListingView, "Btn_OK");
        }
        return true;
    }
    return false;
}
