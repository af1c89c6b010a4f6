/*
 * Fills one row of the report with an item's picture, name and count.
 */
#include "staff/day_expeditions/TanSuoBackItem.h"

#include "core/tables/Lookups.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

void TanSuoBackItem::Bind(Binder& binder) {
    BIND(Icon, txtName, txtNumber);
}

// The item id serves both to find the picture and to look up the name.
void TanSuoBackItem::Init(int nName, int nNumber) {
    Icon->SetPicture(GoodsIconPath(nName));
    txtName->SetText(TextOf(nName));
    txtNumber->SetNumber(nNumber);
}
