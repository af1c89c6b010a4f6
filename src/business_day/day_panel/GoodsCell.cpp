/*
 * Shows one warehouse stack in a grid cell and reports its selection. Cells are reused while
 * scrolling, so the selected index lives in the owning grid and Init sets the toggle from it.
 */
#include "business_day/day_panel/GoodsCell.h"

#include "business_day/day_panel/RecycledGrid.h"
#include "core/events/ActionCallBack.h"
#include "core/tables/Lookups.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"

void GoodsCell::Bind(Binder& binder) {
    BIND(Icon, TxtName, TxtNumber);
    binder.Sibling(TogSelf);
}

void GoodsCell::Awake() {
    TogSelf->OnChange([this](bool on) {
        Owner().CurrentViewShangJiaIndex = on ? mWupingIndex : -1;
        OnSelected(on);
    });
}

RecycledGrid& GoodsCell::Owner() const {
    return *GetNode().GetInParents<RecycledGrid>();
}

void GoodsCell::Init(std::shared_ptr<WuPingInfo> wupin, int WupingIndex, bool selected) {
    Info = std::move(wupin);
    mWupingIndex = WupingIndex;
    // Set quietly, because running OnChange here would overwrite the grid's selected index and
    // report a selection nobody made.
    TogSelf->SetOnQuietly(selected);
    Icon->SetPicture(GoodsIconPath(Info->WuPingID));
    // A stack that has run out stays in view, but faded.
    Icon->SetAlpha(Info->WuPingNumber > 0 ? 1 : 0.35f);
    TxtName->SetText(TextOf(Info->WuPingID));
    TxtNumber->SetNumber(Info->WuPingNumber);
}

void GoodsCell::OnSelected(bool value) {
    if (value) ActionCallBack::Instance().WuPingItemDetail.Fire(*Info);
}
