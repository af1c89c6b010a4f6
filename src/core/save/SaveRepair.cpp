/*
 * Makes a record read from JSON fit for play, or throws DataError so that the caller can turn it
 * down as a whole. Missing values are filled in from the data tables, null entries are mostly
 * dropped, and values outside their range or without a table row are refused. The main record has
 * its plain numbers checked first, then its goods, people and story; the building record only has
 * its levels checked. Everything is changed in place, so a throw can leave a record half
 * completed: complete a separate copy and move it into force afterwards, as LocalDataMgr does.
 */
#include "core/save/SaveRepair.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "core/save/Warehouse.h"
#include "core/tables/DataManager.h"
#include "core/tables/Lookups.h"
#include "engine/base/Numbers.h"

namespace {

constexpr int kRecruitTypes = 7;
constexpr int kStoryOptions = 3;
constexpr int kDistricts = 6;
constexpr int kLargestCounter = 1'000'000;
// Every spending compares the price with the balance first. Only a story option takes coins or materials unasked, a
// few hundred at a time, so a balance far below zero is no balance that play can leave.
constexpr int kDeepestDebt = -kLargestCounter;
constexpr int kLargestInt = std::numeric_limits<int>::max();
// From here on a float no longer counts single seconds.
constexpr float kLatestClock = 1 << 24;

template <class Value>
void Require(bool sound, std::string_view field, const Value& value) {
    if (!sound) throw DataError(fmt::format("{} cannot be {}", field, value));
}

// Only `value` decides the type, and the bounds convert to it, so whole-number bounds serve float
// fields too. A NaN fails both comparisons and is refused.
template <class Number>
void RequireWithin(std::string_view field, Number value, std::type_identity_t<Number> low,
                   std::type_identity_t<Number> high) {
    Require(value >= low && value <= high, field, value);
}

// An enum variable can hold a number that names none of its values. The check covers a plain
// range, so `first` and `last` must enclose values without gaps.
template <class Enum>
void RequireEnum(std::string_view field, Enum value, Enum first, Enum last) {
    RequireWithin(field, static_cast<int>(value), static_cast<int>(first), static_cast<int>(last));
}

int NumberOfKey(std::string_view dictionary, const std::string& key) {
    const auto number = ParseNumber<int>(key);
    // The key must be exactly what KeyOf would write. "007" is refused even if it parses as 7,
    // because a lookup with KeyOf(7) would never find it.
    Require(number && *number >= 0 && KeyOf(*number) == key, fmt::format("a key of {}", dictionary), key);
    return *number;
}

// Zero and the empty text are what a member that the JSON lacks reads as.
template <class Value>
void FillIn(Value& field, const std::type_identity_t<Value>& value) {
    // A stored zero can't be told from a missing one, so use this only for fields where zero has
    // no meaning of its own.
    if (field == Value{}) field = value;
}

template <class Value>
void DropNulls(Dictionary<std::shared_ptr<Value>>& dictionary) {
    for (auto entry = dictionary.begin(); entry != dictionary.end();) {
        // Erasing returns the next entry, so the iterator moves on by itself only when the entry
        // stays.
        entry = entry->second ? std::next(entry) : dictionary.erase(entry);
    }
}

void CompleteStack(WuPingInfo& stack) {
    // An empty stack of the same item serves as the model, so WuPingID must be set before this is
    // called.
    const auto model = MakeStack(stack.WuPingID, 0);
    FillIn(stack.WuPingType, model->WuPingType);
    FillIn(stack.EffectDescr, model->EffectDescr);
    FillIn(stack.Price, model->Price);
    FillIn(stack.Grade, model->Grade);
    // FillIn leaves a text id that isn't zero alone, even when the text table has no such entry;
    // this catches that case.
    if (!Data().MultlingualEntity.Contains(stack.EffectDescr)) stack.EffectDescr = model->EffectDescr;
    // A negative count is mended to 0 instead of costing the player the whole save.
    stack.WuPingNumber = std::max(stack.WuPingNumber, 0);
}

void CompleteMember(YuanGongInfo& member) {
    const StaffRecruitData& recruit = Data().StaffRecruitEntity.At(member.ID);
    FillIn(member.mRecruitType, recruit.RecruitType);
    FillIn(member.Name, recruit.StaffName);
    FillIn(member.Career, recruit.StaffCareer);
    FillIn(member.nHp, recruit.StaffHp);

    // Name has to be filled in first, as it selects the row that supplies the portrait path and
    // the texts.
    const StaffNameData& person = Data().GetYuanGongNameData(member.Name);
    FillIn(member.IconPath, person.ArtPath);
    FillIn(member.RecruitDescribe, person.introduce);
    FillIn(member.introduce, person.introduce);

    const StaffCareerData& career = CareerOf(member);
    FillIn(member.atkType, career.AttType);
    FillIn(member.atkSpeed, career.AttSpeed);
    // Valid times lie above 0 and up to 100. Both -5 and 250 become 100, a full recovery.
    if (member.Hear_Recover_Time <= 0 || member.Hear_Recover_Time > kFullRecoveryTime) {
        member.Hear_Recover_Time = kFullRecoveryTime;
    }

    RequireWithin("a member's Level", member.Level, 1, kLargestCounter);
    RequireEnum("atkType", member.atkType, EM_AtkType::gong, EM_AtkType::collect);
    RequireEnum("em_healType", member.em_healType, EM_HealType::good, EM_HealType::hert);
    RequireEnum("mYongGongStat", member.mYongGongStat, YuanGongStat::KongXian, YuanGongStat::XiuXi);
}

void CompleteStaff(StaffList& staff) {
    // Nulls go first, since the loop dereferences every pointer.
    std::erase(staff, nullptr);
    for (const auto& member : staff) CompleteMember(*member);
}

void CompleteCommission(WeiTuo& commission) {
    Require(Data().EventBiaoEntity.Contains(commission.ID), "a commission's ID", commission.ID);
    for (size_t i = 0; i < commission.lstWupinNeed.size(); ++i) {
        // Hand-ins are recorded by position, so a hole cannot be closed up.
        Require(commission.lstWupinNeed[i] != nullptr, "a wanted stack", "null");
        CompleteStack(*commission.lstWupinNeed[i]);
        // Keeps the hand-ins already recorded and adds only the missing positions: with three
        // wanted stacks and just "0" recorded, "1" and "2" are added as false.
        commission.dicBIsGotItem.try_emplace(KeyOf(static_cast<int>(i)), false);
    }
    // The list copies the pointers, not the stacks, so the commission's own awards are completed.
    // A null award or one with item id 0 counts as no award.
    for (const auto& award : {commission.AwardItem1, commission.AwardItem2, commission.AwardItem3}) {
        if (award && award->WuPingID != 0) CompleteStack(*award);
    }
}

void CompleteExpedition(PaiQianInfo& expedition) {
    CompleteStaff(expedition.PaiQianYuanGongList);
    for (const auto& [key, count] : expedition.GetWuPingList) {
        Require(Data().ItemEntity.Contains(NumberOfKey("GetWuPingList", key)), "an expedition's item", key);
    }
}

void CompleteGoods(MarKetInfo& market) {
    DropNulls(market.WuPingDic);
    for (const auto& [key, stack] : market.WuPingDic) {
        FillIn(stack->WuPingID, NumberOfKey("WuPingDic", key));
        // An id of 0 has just been taken from the key, so this refuses only a real conflict, such
        // as item 1102 stored under "1101".
        Require(KeyOf(stack->WuPingID) == key, fmt::format("the item of stack {}", key), stack->WuPingID);
        CompleteStack(*stack);
    }
    // An empty warehouse on the first days is how a new game is recognised, and seeded.
    if (!market.WuPingDic.empty() || market.CurrentDay > 1) {
        // insert leaves existing stacks as they are, so only items that the warehouse lacks are
        // added, with a count of 0.
        for (const ItemData& item : Data().mItem.Sheet1)
            market.WuPingDic.insert({KeyOf(item.Id), MakeStack(item.Id, 0)});
    }

    DropNulls(market.HuoJiaWupinDic);
    for (const auto& [key, stack] : market.HuoJiaWupinDic) {
        NumberOfKey("HuoJiaWupinDic", key);
        // A shelf with neither an item nor a count is simply empty and has no table row to be
        // completed from.
        if (stack->WuPingID != 0 || stack->WuPingNumber != 0) CompleteStack(*stack);
    }
    for (const auto& [key, item] : market.HuoJiaWuPingInfo) {
        NumberOfKey("HuoJiaWuPingInfo", key);
        // This relies on the warehouse having been filled above. From day 2 on every item in the
        // table passes, while an empty warehouse on day 0 or 1 lets no shelf entry through.
        Require(market.WuPingDic.contains(item), "the item of a shelf", item);
    }
}

void CompletePeople(MarKetInfo& market) {
    for (StaffList* staff :
         {&market.CurrentHasYuanGongList, &market.Go_To_List_One, &market.Go_To_List_Two, &market.Go_To_List_Three}) {
        CompleteStaff(*staff);
    }
    // Must come before the loop below: try_emplace keeps an entry that exists, even a null one,
    // and CompleteExpedition would then dereference it.
    DropNulls(market.paiQianInfoList);
    for (int type = 1; type <= kRecruitTypes; ++type) {
        market.mFaBuTypeList.try_emplace(KeyOf(type));
        market.paiQianInfoList.try_emplace(KeyOf(type), std::make_shared<PaiQianInfo>());
    }
    for (auto notice = market.mFaBuTypeList.begin(); notice != market.mFaBuTypeList.end(); ++notice) {
        RequireEnum("mFaBuType", notice->second.mFaBuType, FaBuMuType::WeiFaBu, FaBuMuType::MianShiIng);
        // Iterators of this map give only const access through `second`; value() is the way to
        // change an entry in place.
        CompleteStaff(notice.value().ZhaoPingYuanGongInfoList);
    }
    std::erase(market.PaiQianIngInfoList, nullptr);
    for (const auto& expedition : market.PaiQianIngInfoList) CompleteExpedition(*expedition);
    for (const auto& [key, expedition] : market.paiQianInfoList) CompleteExpedition(*expedition);

    // Teams are numbered from 1, so slot 0 is skipped. A destination matters only while the team
    // is going out or coming back; an idle team may hold 0.
    for (size_t team = 1; team < market.Go_To_Type.size(); ++team) {
        const bool underWay = market.Is_PaiQian_Go_to[team] || market.Is_PaiQqian_Come_Back[team];
        const int destination = market.Go_To_Type[team];
        Require(!underWay || Data().DispatchEntity.Contains(destination), "Go_To_Type", destination);
    }
}

void CompleteStory(MarKetInfo& market) {
    DropNulls(market.WeiTuoList);
    for (const auto& [key, commission] : market.WeiTuoList) {
        FillIn(commission->ID, NumberOfKey("WeiTuoList", key));
        CompleteCommission(*commission);
    }
    if (market.DailyShopEvent) CompleteCommission(*market.DailyShopEvent);
    // Options already counted keep their totals, and the others start at 0.
    for (int option = 1; option <= kStoryOptions; ++option) market.dicStoryIntegral.try_emplace(KeyOf(option), 0);
    for (const auto& [key, id] : market.AchievementDic)
        Require(Data().AchieveEntity.Contains(id), "an achievement", id);

    // The newspaper is a copy of a row; one that has lost its texts is taken from the table again.
    const int paperId = market.DayPaperData.Id;
    if (paperId != 0 && market.DayPaperData.Story1.empty()) {
        market.DayPaperData = Data().EventBiaoEntity.At(paperId);
    }
}

void RequireLevel(std::string_view field, int buildingId, int level) {
    // Level 1 needs no row in the building table, so a new game passes; a higher level must have
    // one.
    Require(level == 1 || FindBuildingRow(buildingId, level), field, level);
}

}  // namespace

void Complete(MarKetInfo& market) {
    RequireLevel("MarketLevel", BuildingId::kSupermarket, market.MarketLevel);
    RequireLevel("BattleLevel", BuildingId::kDefence, market.BattleLevel);
    RequireWithin("CurrentDay", market.CurrentDay, 0, kLargestCounter);
    RequireWithin("storyIndex", market.storyIndex, 0, kLargestCounter);
    // Districts count from 0, so 0 to 5 pass.
    RequireWithin("District", market.District, 0, kDistricts - 1);
    RequireWithin("WorldTiem", market.WorldTiem, 0, kLatestClock);
    RequireWithin("Battle_Time", market.Battle_Time, 0, kLatestClock);
    RequireWithin("MarketCoin", market.MarketCoin, kDeepestDebt, kLargestInt);
    RequireWithin("MarketCaiLiao", market.MarketCaiLiao, kDeepestDebt, kLargestInt);
    // Lifetime gains start above zero and only grow.
    RequireWithin("Coin_Add_Number", market.Coin_Add_Number, 0, kLargestInt);
    RequireWithin("CaiLiao_Add_Number", market.CaiLiao_Add_Number, 0, kLargestInt);
    // CurrentDay has been checked by now, and CompleteGoods uses it to decide whether to fill the
    // warehouse.
    CompleteGoods(market);
    CompletePeople(market);
    CompleteStory(market);
    // Whatever was saved, a game starts before opening time.
    market.mChaoShiType = ChaoShiType::ZhunBeiYingYe;
}

// The record's own BattleLevel is left unchecked, because the defence level in force belongs to
// the main record and is checked there.
void Complete(JianZhaoBattleInfo& buildings) {
    RequireLevel("JianTalevel", BuildingId::kArrowTower, buildings.JianTalevel);
    RequireLevel("PaoTaLevel", BuildingId::kCannonTower, buildings.PaoTaLevel);
    RequireLevel("WeiQiangLevel", BuildingId::kWall, buildings.WeiQiangLevel);
    RequireLevel("PaiQianLevel", BuildingId::kDispatch, buildings.PaiQianLevel);
}
