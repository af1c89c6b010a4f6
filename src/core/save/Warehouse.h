#pragma once

#include <memory>

#include "core/save/Records.h"

// A loose stack with the type, effect, price and grade of its item row.
std::shared_ptr<WuPingInfo> MakeStack(int itemId, int count);

// The warehouse's own stack of an item, made empty if it has none.
const std::shared_ptr<WuPingInfo>& WarehouseStack(int itemId);
int WarehouseCount(int itemId);
// A negative count takes goods out.
void AddToWarehouse(int itemId, int count);
// Coins and materials go to their balances, anything else into the warehouse.
void GrantItem(int itemId, int count);
