/*
 * Seeds a new game with goods, achievement rewards and staff. DataManager::Init calls
 * ChuSHiHuaItem and then ChuShiHuaYuanGong once the tables are loaded. Each seeds only while its
 * own part of the save is empty and the day is 0 or 1, so a later day with an empty warehouse or
 * no staff is left as it is.
 */
#include "core/tables/DataManager.h"

#include <algorithm>
#include <array>

#include "core/save/LocalDataMgr.h"
#include "core/save/Warehouse.h"
#include "core/tables/Constants.h"
#include "core/tables/Lookups.h"
#include "core/util/Util.h"
#include "engine/base/Random.h"

namespace {

constexpr std::array kStartingGoods{1101, 1104, 1107, 1110};
constexpr std::array kStartingKinds{RecruitType::Guide_NaoGon, RecruitType::Guide_TouShou, RecruitType::Guide_DunWei,
                                    RecruitType::Guide_Sheshou};
constexpr int kExtraStartingStaff = 2;
constexpr int kMostOfOneKind = 3;

bool RunHasJustBegun() {
    return Market().CurrentDay == 0 || Market().CurrentDay == 1;
}

void StockWarehouse() {
    // Adding 0 creates an empty stack, so every row of the item sheet has an entry before the
    // starting goods are counted in.
    for (const ItemData& item : Data().mItem.Sheet1) AddToWarehouse(item.Id, 0);
    for (const int itemId : kStartingGoods) AddToWarehouse(itemId, Constant(constant::kStartingGoodsCount));
}

void PayAchievementRewards() {
    for (const auto& [key, id] : Market().AchievementDic) {
        // A reward is an item id and an amount, split by a comma. An id other than that of coins
        // is credited as materials.
        const std::vector<int> reward = Util::ParseStringToIntList(Data().AchieveEntity.At(id).Reward, ',');
        reward.at(0) == ItemId::kCoins ? Saves().Set_Coin(reward.at(1)) : Saves().Set_CaiLiao(reward.at(1));
    }
}

}  // namespace

void DataManager::ChuSHiHuaItem() const {
    MarKetInfo& market = Market();
    if (market.WuPingDic.empty() && RunHasJustBegun()) {
        market.HuoJiaWupinDic.clear();
        market.storyIndex = 0;
        market.dicStoryIntegral = {{"1", 0}, {"2", 0}, {"3", 0}};
        StockWarehouse();
        // The warehouse is no longer empty by now, so the condition above keeps a further call
        // from paying these rewards again.
        PayAchievementRewards();
    }
    // This runs for old games too, so the saved limits follow the table even when its rows have
    // changed.
    const BuildingUpgradesData& supermarket = BuildingRow(BuildingId::kSupermarket, market.MarketLevel);
    market.DefendMaxNum = supermarket.DefendMaxNum;
    market.CustomerNum = supermarket.NumberOfCustomers;
}

void DataManager::ChuShiHuaYuanGong() const {
    if (Market().CurrentHasYuanGongList.empty() && RunHasJustBegun()) Zhaomu_Yuangon();
}

void DataManager::Zhaomu_Yuangon() const {
    const auto hireOne = [this](RecruitType type) {
        // The new member joins the roster at once, which keeps them out of the pool of the next
        // draw. An empty pool adds nobody.
        for (const auto& member : GetZhaoMuInfo(1, type)) Market().CurrentHasYuanGongList.push_back(member);
    };
    for (const RecruitType type : kStartingKinds) hireOne(type);
    // The kind is chosen afresh for each hire, so the second choice counts the first.
    for (int i = 0; i < kExtraStartingStaff; ++i) hireOne(Estimate_Yuangon());
}

RecruitType DataManager::Estimate_Yuangon() const {
    const auto hasRoom = [](RecruitType type) {
        return std::ranges::count(Market().CurrentHasYuanGongList, type, &YuanGongInfo::mRecruitType) < kMostOfOneKind;
    };
    std::vector<RecruitType> kinds(kStartingKinds.begin(), kStartingKinds.end());
    Random::Shuffle(kinds);
    const auto kind = std::ranges::find_if(kinds, hasRoom);
    // The kinds are shuffled, so this is a random one with fewer than three members, or just a
    // random one if all four are full.
    return kind != kinds.end() ? *kind : kinds.front();
}
