/*
 * Stores the tapped stack in StashManager first, because Refresh_Content reads it from there.
 */
#include "business_day/warehouse/CangKuTogItem.h"

#include "business_day/warehouse/StashManager.h"
#include "business_day/warehouse/StashView.h"

void CangKuTogItem::OnSelected() {
    StashManager::Instance().Temp_PingInfo = wupinInfo;
    StashView::Instance->Refresh_Content();
}
