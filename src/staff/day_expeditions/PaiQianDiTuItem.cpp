/*
 * Shows one map on offer and remembers its row, which PaiQianPanel reads when the toggle is
 * switched on.
 */
#include "staff/day_expeditions/PaiQianDiTuItem.h"

#include "core/tables/Lookups.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"

void PaiQianDiTuItem::Bind(Binder& binder) {
    binder.Field(txtName, "TxtName");
    binder.Sibling(toggle);
}

void PaiQianDiTuItem::InitData(const DispatchData* data) {
    // Stored even when null, so a hidden item does not keep an earlier map.
    mData = data;
    SetActive(data != nullptr);
    if (data) txtName->SetText(TextOf(data->MapDescriptch));
}
