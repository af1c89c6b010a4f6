/*
 * Keeps the player's goods as one stack per item in the save, under a key made from the item id.
 * Adding goes through WarehouseStack, which builds a missing stack from the item's table row,
 * while counting only looks and leaves the save unchanged.
 */
#include "core/save/Warehouse.h"

#include "core/save/LocalDataMgr.h"
#include "core/tables/DataManager.h"
#include "engine/base/Numbers.h"

std::shared_ptr<WuPingInfo> MakeStack(int itemId, int count) {
    const ItemData& item = Data().ItemEntity.At(itemId);
    return std::make_shared<WuPingInfo>(WuPingInfo{
        .WuPingID = item.Name,
        .WuPingNumber = count,
        .WuPingType = item.Type,
        .EffectDescr = item.EffectDescr,
        .Price = item.Price,
        .Grade = item.Grade,
    });
}

const std::shared_ptr<WuPingInfo>& WarehouseStack(int itemId) {
    auto& warehouse = Market().WuPingDic;
    const std::string key = KeyOf(itemId);
    // The new stack is stored as well as returned, so merely asking for it gives the item an
    // entry.
    if (!warehouse.contains(key)) warehouse.emplace(key, MakeStack(itemId, 0));
    return warehouse.at(key);
}

int WarehouseCount(int itemId) {
    const auto& warehouse = Market().WuPingDic;
    const auto found = warehouse.find(KeyOf(itemId));
    return found == warehouse.end() ? 0 : found->second->WuPingNumber;
}

void AddToWarehouse(int itemId, int count) {
    int& held = WarehouseStack(itemId)->WuPingNumber;
    // The sum stops at the limits of int instead of wrapping round.
    held = SaturatingAdd(held, count);
}

void GrantItem(int itemId, int count) {
    switch (itemId) {
        case ItemId::kCoins: return Saves().Set_Coin(count);
        case ItemId::kMaterials: return Saves().Set_CaiLiao(count);
        default: return AddToWarehouse(itemId, count);
    }
}
