/*
 * Turns a returned team into items in the warehouse. GetHarvest_Number works out the team's
 * strength and a draw count from it, Compute_Weight loads the destination's weights and fills
 * Drop_Dic, and Genrerate pays that haul out. They have to run in this order, and before the team
 * is disbanded, because the strength is read from its member list.
 */
#include "staff/expeditions/DropManager.h"

#include <algorithm>

#include "business_day/MainManager.h"
#include "business_day/shelves/ListingItem.h"
#include "business_day/warehouse/StashManager.h"
#include "core/dialogs/TipsManager.h"
#include "core/save/LocalDataMgr.h"
#include "core/save/Warehouse.h"
#include "core/tables/Constants.h"
#include "core/tables/DataManager.h"
#include "core/tables/Lookups.h"
#include "core/util/Chance.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "night_defence/buffs/BuffManager.h"
#include "staff/expeditions/DispatchManager.h"

namespace {

// Destination k draws from drop group 2000 + k.
constexpr int kDropGroupBase = 2000;

}  // namespace

int DrawCount(float strength) {
    // As strength grows, the two constants matter less and the share nears 1. With, say, a head
    // start of 0, a damping of 100, 5 base draws and at most 10 extra, a strength of 100 gives a
    // share of 0.5 and 5 + 5 = 10 draws.
    const float share =
        (strength + Constant(constant::kStrengthHeadStart)) / (strength + Constant(constant::kStrengthDamping));
    return Constant(constant::kBaseDraws) + static_cast<int>(share * Constant(constant::kMostExtraDraws));
}

float WithHarvestBonus(float strength) {
    // The dispatch window's figure and the real haul both pass through here, so they agree on the
    // bonus.
    if (!Market().Is_Add_Harvest) return strength;
    return strength * (Constant(constant::kHarvestBonusPercent) / 100 + 1);
}

StackList StacksByGrade(const Haul& haul) {
    StackList stacks;
    for (const auto& [itemId, count] : haul) {
        // Genrerate credits what this returns, so leaving materials out keeps them from the
        // warehouse too, not just from the display.
        if (itemId != ItemId::kMaterials) stacks.push_back(MakeStack(itemId, count));
    }
    return SortedByGrade(std::move(stacks));
}

void DropManager::AddWeight(int type) {
    // Both are emptied before the range check, so an unknown destination gives an empty haul and
    // not the previous one.
    weightDict.clear();
    Drop_Dic.clear();
    if (type < 1 || type > kDestinations) return;
    for (const DropConfigData* entry : Data().DropGroup(kDropGroupBase + type)) {
        weightDict.push_back({.id = entry->ItemID, .weight = entry->DropWeight});
    }
}

std::optional<int> DropManager::GetRanId() const {
    return WeightedDraw(weightDict);
}

int DropManager::GetHarvest_Number(int team) {
    const auto collection = static_cast<float>(TotalCollection(DispatchManager::Instance().Go_To_List(team)));
    // Both parts are percentages. A sum of 20 turns a collection of 50 into 60; a sum of -130
    // would give a factor of -0.3, which is raised to 0.
    const float bonusPercent =
        BuffManager::Instance->fPaiQianHarvest + BuildingRow(BuildingId::kDispatch, Buildings().PaiQianLevel).RewardAdd;
    // The setbacks of several stories and the dispatch level add up, but never take more than the whole haul.
    Harvest_Number = WithHarvestBonus(collection * std::max(bonusPercent / 100 + 1, 0.0f));
    const int draws = DrawCount(Harvest_Number);
    Log::Info("次数{}", draws);
    Log::Info("收集率{}", Harvest_Number);
    return draws;
}

void DropManager::Compute_Weight(int type, int Number) {
    AddWeight(type);
    // The bound is included: a count of 5 draws six times, and a count of 0 still draws once.
    for (int draw = 0; draw <= Number; ++draw) Prize_Draw();
}

void DropManager::Prize_Draw() {
    const std::optional<int> id = GetRanId();
    const ItemData* item = id ? Data().ItemEntity.Find(*id) : nullptr;
    // With no weights, or an id without a row in the item table, the draw is used up and adds
    // nothing.
    if (!item) return;
    const auto& findBonuses = BuffManager::Instance->dicGetAdd;
    // An item type without a bonus is neither looked up, which would throw, nor rolled for.
    const bool doubled = findBonuses.contains(item->EntryType) && RollPercent(findBonuses.at(item->EntryType));
    if (doubled) Log::Info("BUFF 额外获得物品");
    // A new id starts from 0, so a plain find followed by a doubled one makes 3.
    Drop_Dic[*id] += doubled ? 2 : 1;
    Log::Info("获得物品+1");
}

void DropManager::Genrerate(Node& Parent) {
    Parent.DestroyChildren();
    std::string tip = "派遣队收集到";
    // Drop_Dic stays filled afterwards, so a second call would credit the same haul again.
    for (const auto& stack : StacksByGrade(Drop_Dic)) {
        ListingItem::Display(stack, Parent);
        MainManager::Instance().Dorp_Persting_Add(stack->WuPingID);
        AddToWarehouse(stack->WuPingID, stack->WuPingNumber);
        tip += DataManager::Item_Colour(stack->Grade, Format("{0}*{1}", TextOf(stack->WuPingID), stack->WuPingNumber));
        tip += '.';
    }
    TipsManager::Tip(tip, EM_TipColor::white);
}
