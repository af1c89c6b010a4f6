/*
 * Moves the calendar and settles what falls due. Expeditions whose OverDay has come send their
 * team to rest, unload their goods and leave the list; then finished rests end. The signals fire
 * between and after these steps, with UpdateCurrentDay last, when the records are settled.
 */
#include "core/save/LocalDataMgr.h"

#include <algorithm>

#include "core/events/ActionCallBack.h"
#include "core/save/Warehouse.h"
#include "core/tables/DataManager.h"

namespace {

void SendToRest(const StaffList& team) {
    const StaffList& staff = Market().CurrentHasYuanGongList;
    for (const auto& traveller : team) {
        // The change is made to the staff record found by name; a traveller who is no longer on
        // the staff is passed over.
        const auto member = std::ranges::find(staff, traveller->Name, &YuanGongInfo::Name);
        if (member == staff.end()) continue;
        (*member)->mYongGongStat = YuanGongStat::XiuXi;
        (*member)->XiuXiOverDay = Market().CurrentDay + 1;
    }
}

void EndRests() {
    for (const auto& member : Market().CurrentHasYuanGongList) {
        // Someone home on day 7 has XiuXiOverDay 8, so the call that brought them home leaves them
        // resting, and a call on day 8 frees them.
        const bool rested = member->mYongGongStat == YuanGongStat::XiuXi && member->XiuXiOverDay <= Market().CurrentDay;
        if (rested) member->mYongGongStat = YuanGongStat::KongXian;
    }
}

void Unload(const Dictionary<int>& haul) {
    for (const auto& [key, count] : haul) {
        const ItemData& item = Data().ItemEntity.At(std::stoi(key));
        GrantItem(item.Id, count);
        // Coins and materials are granted but not listed for the window. Other goods add up over
        // expeditions: 2 and 3 of one item show as 5.
        if (item.Type != GoodsType::kCoins && item.Type != GoodsType::kMaterials) {
            Saves().dicPaiQianWupin[item.Id] += count;
        }
    }
}

}  // namespace

void LocalDataMgr::UpdateDay(int value) {
    // Cleared first, so that the window lists only what this call brings home.
    dicPaiQianWupin.clear();
    const int today = GetMarKetInfo.CurrentDay += value;

    const auto isDue = [today](const auto& expedition) { return expedition->OverDay <= today; };
    for (const auto& expedition : GetMarKetInfo.PaiQianIngInfoList) {
        if (!isDue(expedition)) continue;
        SendToRest(expedition->PaiQianYuanGongList);
        Unload(expedition->GetWuPingList);
    }
    // Erased after the loop, because removing entries inside it would upset the iteration; `today`
    // is fixed, so the same expeditions are picked.
    const bool anyReturned = std::erase_if(GetMarKetInfo.PaiQianIngInfoList, isDue) > 0;

    const ActionCallBack& hub = ActionCallBack::Instance();
    if (anyReturned) hub.UpdatePaiQianDay.Fire();
    if (!dicPaiQianWupin.empty()) GoodsCameHome.Fire();
    EndRests();
    if (anyReturned) hub.UpdateYuanGongDay.Fire();
    hub.UpdateCurrentDay.Fire();
}
