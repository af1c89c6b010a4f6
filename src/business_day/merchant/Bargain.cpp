/*
 * Draws the merchant's goods, adds up their list price and keeps the haggled price in whole coins.
 */
#include "business_day/merchant/Bargain.h"

#include "core/save/Warehouse.h"
#include "core/tables/DataManager.h"

namespace {

constexpr int kMostLines = 4;
constexpr int kCheapPrice = 20, kMiddlingPrice = 80;

int DrawLotSize(int price) {
    switch (price) {
        // Lot sizes hang on these exact prices; an item at 21 comes singly, like any other price.
        case kCheapPrice: return DataManager::GetRandom(8, 15);
        case kMiddlingPrice: return DataManager::GetRandom(3, 7);
        default: return 1;
    }
}

}  // namespace

// Nine tenths, with halves going up.
void Bargain::Hit() {
    // Each hit cuts the price already reached: 85 becomes 770 / 10 = 77, and a second hit makes it
    // 698 / 10 = 69.
    fCurTotalPrice = (fCurTotalPrice * 9 + 5) / 10;
    ++KanjiaTime;
    kanjiaState = KanjiaState::succece;
}

void Bargain::Miss() {
    fCurTotalPrice = fTotalPrice;
    KanjiaTime = 0;
    // With the hits back at 0, only this state stops CanGoOn from allowing another try.
    kanjiaState = KanjiaState::fail;
}

StackList DrawMerchantOffer() {
    const auto goods = Data().mItem.Where([](const ItemData& item) { return item.Type == GoodsType::kShelfGoods; });
    StackList offer(DataManager::GetRandom(1, kMostLines));
    for (auto& line : offer) {
        // Each line is drawn on its own, so an item can turn up twice.
        const ItemData& item = *goods.at(DataManager::GetRandom(0, static_cast<int>(goods.size()) - 1));
        line = MakeStack(item.Id, DrawLotSize(item.Price));
    }
    return offer;
}

int ListPrice(const StackList& offer) {
    int price = 0;
    for (const auto& line : offer) price += line->Price * line->WuPingNumber;
    return price;
}
