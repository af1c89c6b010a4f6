/*
 * Fills the sheet that describes one map, both while planning and while a trip is under way.
 * RefreshPanelFromMapInfo writes what the map's own row says, and ShowYield adds figures that the
 * caller has worked out.
 */
#include "staff/day_expeditions/MapSheet.h"

#include "core/tables/Config.h"
#include "core/tables/Lookups.h"
#include "engine/base/Format.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Text.h"

namespace {

namespace text {
constexpr int kJourney = 10216;
constexpr int kExploringBand = 10217;
constexpr int kRisk = 10218;
}  // namespace text

}  // namespace

void MapSheet::Bind(Binder& binder) {
    // TxtLuCheng and txtLuCheng are two different fields: the first belongs to ShowYield, the
    // second to RefreshPanelFromMapInfo.
    BIND(TxtShouJiType, TxtJieShi, TxtLuCheng, TxtZongShu, TxtZhongLei, txtLuCheng, txtTanSuo, txtFangHu);
    BIND(Chosen, Unchosen);
}

void MapSheet::RefreshPanelFromMapInfo(const DispatchData* data) {
    Chosen->SetActive(data != nullptr);
    Unchosen->SetActive(data == nullptr);
    // Without a map the old texts stay in place and only the two nodes switch.
    if (!data) return;
    TxtShouJiType->SetText(TextOf(data->MapDescriptch));
    TxtJieShi->SetText(TextOf(data->DispatchDescribe));
    txtLuCheng->SetText(Format(TextOf(text::kJourney), data->DispatchDistance));
    txtTanSuo->SetText(Format(TextOf(text::kExploringBand), data->Covert));
    txtFangHu->SetText(Format(TextOf(text::kRisk), data->Risk));
}

// The counts mean what the caller makes them: all that a map can yield while planning, the loot
// already rolled once a trip is under way.
void MapSheet::ShowYield(int days, int items, int kinds) {
    TxtLuCheng->SetText(Format(Config::LuCheng, days));
    TxtZongShu->SetText(Format(Config::WuPingZhongShu, items));
    TxtZhongLei->SetText(Format(Config::WuPingZhongLei, kinds));
}
