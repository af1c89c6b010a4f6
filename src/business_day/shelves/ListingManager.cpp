/*
 * Moves units between the saved warehouse and the shelf records, and builds the dialog's tiles.
 * UpDate_ListingDic has to run before Genrerate and FillOpenShelves, since both work from
 * Temp_List. That list shares its stacks with the save, so what Stock subtracts is gone from the
 * warehouse at once.
 */
#include "business_day/shelves/ListingManager.h"

#include "business_day/MainView.h"
#include "business_day/shelves/HuoJIaItem.h"
#include "business_day/shelves/ListingItem.h"
#include "business_day/warehouse/StashManager.h"
#include "core/save/LocalDataMgr.h"
#include "core/save/Warehouse.h"
#include "engine/base/Log.h"
#include "engine/layout/Instantiate.h"

namespace {

// `stack` is the warehouse's own, so it loses what the shelf gains.
void Stock(HuoJIaItem& shelf, WuPingInfo& stack) {
    // A stack of 130 gives the shelf 100 and keeps 30; a stack of 40 goes whole and its record
    // stays with 0.
    const int units = std::min(stack.WuPingNumber, HuoJIaItem::kCapacity);
    stack.WuPingNumber -= units;
    shelf.SetWuPinginfo(stack.WuPingID, units, stack.Grade, stack.Price);
}

}  // namespace

std::vector<HuoJIaItem*> ListingManager::Shelves() {
    return MainView::Instance->ItemPanel->GetAll<HuoJIaItem>();
}

void ListingManager::UpDate_ListingDic() {
    Temp_List.clear();
    for (const auto& [key, stack] : Market().WuPingDic) {
        if (stack->WuPingType == GoodsType::kShelfGoods && stack->WuPingNumber > 0) Temp_List.push_back(stack);
    }
}

void ListingManager::Genrerate(Node& parent) {
    Destroy_Conten();
    for (const auto& stack : SortedByGrade(Temp_List)) Genrerate_Item(stack, parent);
}

void ListingManager::Genrerate_Item(std::shared_ptr<WuPingInfo> info, Node& parent) {
    ItmeList.emplace_back(&Instantiate<ListingItem>(ListingItem::kTemplate, parent))->Init(std::move(info), true);
}

void ListingManager::Destroy_Conten() {
    for (const auto& tile : std::exchange(ItmeList, {})) tile->GetNode().Destroy();
}

void ListingManager::Item_Fill_in() {
    if (!Temp_Item) return Log::Error("传过来的物体是空物体");
    // SetWuPinginfo replaces the shelf's record, so units not returned first would be lost.
    if (Temp_Item->Count() > 0) AddToWarehouse(Temp_Item->WuPingInfoDate->WuPingID, Temp_Item->Count());
    // Temp_PingInfo must be set by now; ListingView::OnClick_OK tests it before calling.
    Stock(*Temp_Item, *Temp_PingInfo);
}

void ListingManager::Init_Item() {
    UpDate_ListingDic();
    const auto& saved = Market().HuoJiaWupinDic;
    for (HuoJIaItem* shelf : Shelves()) {
        const auto goods = saved.find(shelf->Index_ID);
        shelf->Set_Init_Wupinginfo(goods == saved.end() ? nullptr : goods->second);
    }
    // This comes after the loop because FillOpenShelves relies on the lock states that the loop
    // has just refreshed.
    if (saved.empty()) FillOpenShelves();
}

void ListingManager::FillOpenShelves() {
    auto next = Temp_List.begin();
    for (HuoJIaItem* shelf : Shelves()) {
        // A stack serves one shelf, even if it holds 250 units, and shelves beyond the last stack
        // stay empty.
        if (shelf->GetIs_Unlock() && next != Temp_List.end()) Stock(*shelf, **next++);
    }
}
