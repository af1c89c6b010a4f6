/*
 * Shows the description and price of the warehouse item selected last. The stack arrives through
 * the WuPingItemDetail event that GoodsCell fires, so cells and tab need no link to each other,
 * and choosing another goods type brings the hint back.
 */
#include "business_day/day_panel/CangKuDetail.h"

#include "core/events/ActionCallBack.h"
#include "core/tables/DataManager.h"
#include "core/tables/Lookups.h"
#include "engine/base/Format.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Text.h"

namespace {

namespace text {
constexpr int kPrice = 10222;
}  // namespace text

}  // namespace

void CangKuDetail::Bind(Binder& binder) {
    BIND(txtDetail, txtPrice);
    TogCangKuTypeList.Bind(binder, "TogCangKuTypeList", "mCangKuPanelBgList");
}

void CangKuDetail::Awake() {
    TogCangKuTypeList.Wire(0, [this](int) { ClearDetail(); });
    ActionCallBack::Instance().WuPingItemDetail.Add([this](const WuPingInfo& stack) { ShowWuPingItemDetail(stack); });
}

void CangKuDetail::ShowWuPingItemDetail(const WuPingInfo& stack) {
    const ItemData& item = Data().ItemEntity.At(stack.WuPingID);
    txtDetail->SetText(TextOf(item.EffectDescr));
    // The price is that of a single item, whatever the stack's count.
    txtPrice->SetText(Format(TextOf(text::kPrice), item.Price));
}

void CangKuDetail::ClearDetail() {
    txtDetail->SetText("点一件物品，看它的说明和售价");
    txtPrice->SetText("");
}
