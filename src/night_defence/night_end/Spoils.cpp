/*
 * Displays a haul of goods and credits them stack by stack, for both early fights and monster
 * drops.
 */
#include "night_defence/night_end/Spoils.h"

#include "business_day/MainManager.h"
#include "business_day/shelves/ListingItem.h"
#include "core/save/Warehouse.h"
#include "core/tables/DataManager.h"
#include "core/tables/Lookups.h"
#include "engine/scene/Node.h"

void ListSpoils(const Haul& spoils, Node& parent) {
    parent.DestroyChildren();
    for (const auto& stack : StacksByGrade(spoils)) ListingItem::Display(stack, parent);
}

void TakeSpoil(int itemId, int count) {
    GrantItem(itemId, count);
    // Called once for a stack, without its count, so 6 of an item are reported like 1.
    MainManager::Instance().Dorp_Persting_Add(itemId);
}
