/*
 * Builds the offer for starting the night early and pays it out when it is accepted.
 * `Have_Produce` draws the goods, prices them and raises `Is_Create`. `Add_Produce` credits that
 * same stored offer and lowers the flag, so that a new one can be drawn.
 */
#include "night_defence/waves/MonsterManager.h"

#include "core/dialogs/TipsManager.h"
#include "core/save/LocalDataMgr.h"
#include "core/tables/Constants.h"
#include "core/tables/DataManager.h"
#include "core/tables/Lookups.h"
#include "engine/base/Numbers.h"
#include "night_defence/night_end/Spoils.h"
#include "staff/expeditions/DispatchManager.h"

namespace {

// What the two best collectors would bring home from every destination.
Haul DrawOffer() {
    const int draws = DrawCount(static_cast<float>(DispatchManager::Instance().The_Highest_CollectionEfficiency()));
    DropManager& drops = DropManager::Instance();
    Haul offer;
    for (int destination = 1; destination <= DropManager::kDestinations; ++destination) {
        // Draws depend on the weights loaded for the destination, so this comes before its draws.
        // With 4 draws, each destination gets 4 tries.
        drops.AddWeight(destination);
        for (int i = 0; i < draws; ++i) {
            const auto item = drops.GetRanId();
            // An empty draw or an id without an item row is dropped. `CoinsWith` can then look up
            // every item of the offer.
            if (item && Data().ItemEntity.Contains(*item)) ++offer[*item];
        }
    }
    return offer;
}

// The takings of the hours that the shop gives up: a share of the price of the offer's shelf goods.
int CoinsWith(const Haul& offer) {
    int worth = 0;
    for (const auto& [item, count] : offer) {
        const ItemData& row = Data().ItemEntity.At(item);
        // Other kinds of goods are given but add no coins. Three shelf goods at 40 and two at 25
        // make a worth of 170, before the percentage is taken.
        if (row.Type == GoodsType::kShelfGoods) worth += count * row.Price;
    }
    return SaturatedInt(Constant(constant::kEarlyFightCoinPercent) / 100 * static_cast<float>(worth));
}

}  // namespace

void MonsterManager::Have_Produce(Node& Parent) {
    Produce_Dic = DrawOffer();
    Price_Produce_Num = CoinsWith(Produce_Dic);
    Is_Create = true;
    ListSpoils(Produce_Dic, Parent);
}

// Pays exactly what was shown, since goods and coins were both fixed when the offer was drawn.
void MonsterManager::Add_Produce() {
    std::string line = "<color=#24DF00>提前战斗获得物品：</color>";
    for (const auto& [item, count] : Produce_Dic) {
        TakeSpoil(item, count);
        line += GainedItemText(item, count);
    }
    Saves().Set_Coin(Price_Produce_Num);
    TipsManager::Tip(line, EM_TipColor::white);
    Is_Create = false;
}
