/*
 * Turns the finished run into the next one: it copies the old main record, resets the records in
 * memory, puts back what carries over and saves once at the end.
 */
#include "core/save/NewRun.h"

#include "core/save/LocalDataMgr.h"
#include "core/save/Roster.h"
#include "core/tables/DataManager.h"

namespace {

constexpr double kCoinShareKept = 0.2;
constexpr double kMaterialShareKept = 0.1;

}  // namespace

void StartNewRun(const StaffList& carried) {
    // A copy, not a reference, since StartOver overwrites the record that Market() returns.
    const MarKetInfo last = Market();
    Saves().StartOver();

    MarKetInfo& market = Market();
    for (const auto& [key, id] : last.AchievementDic) market.AchievementDic[KeyOf(id)] = id;
    market.YuanGon_ID_List = last.YuanGon_ID_List;
    market.IsFirstGame = false;
    market.Is_SecondGame = true;
    market.District = last.District;
    market.Ads_Number = last.Ads_Number;
    market.Timestamp = last.Timestamp;

    Data().ChuSHiHuaItem();
    // Set_Coin adds, so the share comes on top of the starting coins: 1234 old coins add 246.
    Saves().Set_Coin(static_cast<int>(last.MarketCoin * kCoinShareKept));
    Saves().Set_CaiLiao(static_cast<int>(last.MarketCaiLiao * kMaterialShareKept));
    market.CurrentHasYuanGongList = carried;
    Data().Zhaomu_Yuangon();
    NoticeOf(RecruitType::Putong).ZhaoPingYuanGongInfoList.clear();

    Saves().WithNextSave("BattleRevive", std::nullopt);
    Saves().Save_locality_Data();
}
