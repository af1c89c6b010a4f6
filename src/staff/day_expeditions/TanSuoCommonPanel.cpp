/*
 * Shows a trip under way from its stored record, using the same team and map sheets as the
 * planning panel.
 */
#include "staff/day_expeditions/TanSuoCommonPanel.h"

#include <algorithm>

#include "core/save/LocalDataMgr.h"
#include "core/tables/Config.h"
#include "core/tables/DataManager.h"
#include "engine/base/Format.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Text.h"
#include "staff/day_expeditions/MapSheet.h"
#include "staff/day_expeditions/TeamSheet.h"

void TanSuoCommonPanel::Bind(Binder& binder) {
    BIND(TeamFigures, MapFigures, TxtShengYuTianShu);
}

void TanSuoCommonPanel::UpdatePanelInfo(const PaiQianInfo& info) {
    // A stored cheer below 1 is raised to 1, as TeamSheet would otherwise show a loss: 0 would
    // turn a power of 40 into a gain of -40.
    TeamFigures->Show(info.PaiQianYuanGongList, std::max(info.JiLiShiQi, 1.f), info.LuCheng);
    MapFigures->RefreshPanelFromMapInfo(Data().DispatchEntity.Find(info.DiTuID));
    MapFigures->ShowYield(info.LuCheng, static_cast<int>(info.WuPingZhongShu), static_cast<int>(info.WuPingZhongLei));
    // A trip that is over on day 8 shows 2 days on day 6.
    TxtShengYuTianShu->SetText(Format(Config::PaiQianTime, info.OverDay - Market().CurrentDay));
}
