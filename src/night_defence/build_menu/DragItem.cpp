/*
 * Fills a building's two texts from its upgrade row.
 */
#include "night_defence/build_menu/DragItem.h"

#include "core/tables/Config.h"
#include "core/tables/Lookups.h"
#include "engine/base/Format.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Text.h"

void DragItem::Bind(Binder& binder) {
    BIND(TxtName, TxtHp);
}

void DragItem::SetNameHpInfo(const BuildingUpgradesData& row) {
    TxtName->SetText(TextOf(row.Name));
    // Durable is passed twice, so both numbers come from the row and neither reflects damage.
    TxtHp->SetText(Format(Config::HpShow, row.Durable, row.Durable));
}
