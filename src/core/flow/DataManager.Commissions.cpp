/*
 * Closes a commission or the day's shop event in the market record, then destroys the event button
 * held in This_Btn.
 */
#include "core/tables/DataManager.h"

#include <algorithm>

#include "business_day/MainManager.h"
#include "core/save/LocalDataMgr.h"
#include "engine/scene/Node.h"

namespace {

void DestroyPressedEventButton() {
    if (Node* button = MainManager::Instance().This_Btn) button->Destroy();
}

}  // namespace

void DataManager::RemoveWeituoInList(const std::shared_ptr<WeiTuo>& weituo) {
    if (!weituo) return;
    auto& open = Market().WeiTuoList;
    const auto entry =
        std::find_if(open.begin(), open.end(), [&](const auto& other) { return other.second->ID == weituo->ID; });
    // When no entry has this ID, the button stays as well, so it only goes together with an entry.
    if (entry == open.end()) return;
    open.erase(entry);
    DestroyPressedEventButton();
}

void DataManager::RemoveDailyShop() {
    Market().DailyShopEvent = nullptr;
    Market().bIsDayShopOver = true;
    DestroyPressedEventButton();
}
