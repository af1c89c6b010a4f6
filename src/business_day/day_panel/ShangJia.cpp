#include "business_day/day_panel/ShangJia.h"

#include "business_day/day_panel/BtnHuoJia.h"
#include "business_day/day_panel/RecycledGrid.h"
#include "business_day/day_panel/ShangJiaBtnItem.h"
#include "business_day/shelves/ListingManager.h"
#include "core/events/ActionCallBack.h"
#include "engine/layout/Binder.h"
#include "engine/layout/Instantiate.h"

void ShangJia::Bind(Binder& binder) {
    BIND(ItemPanel);
    TolgShangJiaTypeList.Bind(binder, "TolgShangJiaTypeList", "mShangJiaTypeList");
}

void ShangJia::Awake() {
    for (HuoJIaItem* shelf : ListingManager::Shelves()) {
        HuoJiaList.emplace_back(&Instantiate<BtnHuoJia>("Prefabs/Office/BtnHuoJia", *ItemPanel))->Init(*shelf, *this);
    }
    TolgShangJiaTypeList.Wire(0, [this](int) { Select(nullptr); });
    ActionCallBack::Instance().WuPingShangJiaItemChange.Add(
        [this](int, int, bool on, ShangJiaBtnItem& cell) { Select(on ? cell.Info : nullptr); });
}

void ShangJia::Select(std::shared_ptr<WuPingInfo> stack) {
    CurrentShangJiaWuPingInfo = stack && stack->WuPingNumber > 0 ? std::move(stack) : nullptr;
    for (BtnHuoJia* shelf : HuoJiaList) shelf->SetHuoJiaInfo();
}

void ShangJia::Refresh() {
    for (RecycledGrid* grid : GetNode().GetAll<RecycledGrid>()) {
        if (grid->IsShown()) grid->Show();
    }
    Select(nullptr);
}
