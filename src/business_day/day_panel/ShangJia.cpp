/*
 * Keeps the stack selected for stocking and redraws the shelf buttons whenever it is set. A
 * toggled cell sets or clears it, changing the goods type or showing the tab clears it, and a
 * pressed shelf button reads it and then calls Refresh.
 */
#include "business_day/day_panel/ShangJia.h"

#include "business_day/day_panel/BtnHuoJia.h"
#include "business_day/day_panel/RecycledGrid.h"
#include "business_day/day_panel/ShangJiaBtnItem.h"
#include "business_day/shelves/ListingManager.h"
#include "core/dialogs/Toasts.h"
#include "core/events/ActionCallBack.h"
#include "core/tables/DataManager.h"
#include "engine/layout/Binder.h"
#include "engine/layout/Instantiate.h"

void ShangJia::Bind(Binder& binder) {
    BIND(ItemPanel);
    TolgShangJiaTypeList.Bind(binder, "TolgShangJiaTypeList", "mShangJiaTypeList");
}

void ShangJia::Awake() {
    for (HuoJIaItem* shelf : ListingManager::Shelves()) {
        HuoJiaList.emplace_back(&Instantiate<BtnHuoJia>("Prefabs/Office/BtnHuoJia", *ItemPanel))
            ->SetJieSuoLevel(*shelf, *this);
    }
    TolgShangJiaTypeList.Wire(0, [this](int) { SetHuoJiaInfo(nullptr); });
    ActionCallBack::Instance().WuPingShangJiaItemChange.Add(
        [this](int, int, bool on, ShangJiaBtnItem& cell) { SetHuoJiaInfo(on ? cell.Info : nullptr); });
}

void ShangJia::SetHuoJiaInfo(std::shared_ptr<WuPingInfo> stack) {
    // Customers would carry off whatever has no price.
    if (stack && Data().ItemEntity.At(stack->WuPingID).Price <= 0) {
        ShowToast("这件东西不能上架");
        stack = nullptr;
    }
    // A stack with a count of 0 counts as no selection, so no shelf shows a check mark for it.
    CurrentShangJiaWuPingInfo = stack && stack->WuPingNumber > 0 ? std::move(stack) : nullptr;
    for (BtnHuoJia* shelf : HuoJiaList) shelf->SetHuoJiaInfo();
}

void ShangJia::Refresh() {
    for (RecycledGrid* grid : GetNode().GetAll<RecycledGrid>()) {
        // Hidden grids can be skipped, as they read the warehouse again when they are enabled.
        if (grid->IsShown()) grid->Show();
    }
    // The grids reset their toggles quietly, so no change event arrives to drop the selection.
    SetHuoJiaInfo(nullptr);
}
