/*
 * Monsters' deaths become draws from weighted drop groups, and the results pile up in one tally
 * keyed by item until the night is paid out. Materials take a separate path: they are counted
 * together with the level's reward into `DropNum`, while the other goods are listed and paid
 * straight from the tally. A payout therefore needs `CountMaterials` to have run first, and it
 * ends by emptying the tally for the next night.
 */
#include "night_defence/night_end/BattleDropManager.h"

#include "core/dialogs/TipsManager.h"
#include "core/save/LocalDataMgr.h"
#include "core/tables/Constants.h"
#include "core/tables/DataManager.h"
#include "core/tables/Lookups.h"
#include "core/util/Util.h"
#include "core/util/WeightedDraw.h"
#include "engine/base/Format.h"
#include "night_defence/buffs/BuffManager.h"
#include "night_defence/night_end/Spoils.h"
#include "night_defence/waves/Wave.h"

namespace {

constexpr int kOrdinaryGroup = 101;
constexpr int kBossGroup = 103;

// Draws a row's Id by weight and then looks the row up, so the pointer leads into the drop table
// and is not the caller's to free. Null means that nothing was drawn.
const DropConfigData* DrawFrom(int group) {
    std::vector<Weighted> rows;
    for (const DropConfigData* row : Data().DropGroup(group)) rows.push_back({row->Id, row->DropWeight});
    const auto drawn = WeightedDraw(rows);
    return drawn ? &Data().DropConfigEntity.At(*drawn) : nullptr;
}

// Story choices give every drop a chance of one more.
bool DropsOneMore(int itemId) {
    const BuffManager& buffs = *BuffManager::Instance;
    const float chance = itemId == ItemId::kMaterials ? buffs.fMonsterDropMaterialPerAdd : buffs.fMonsterDropItemPerAdd;
    return chance >= static_cast<float>(DataManager::GetRandom(0, 100));
}

}  // namespace

void BattleDropManager::Monster_Drop(int Monster_ID) {
    // The field holds a count and then a group: "3,101" makes three separate draws from group 101.
    // `at` throws if the count is missing, or if the group is missing while the count is above
    // zero.
    const std::vector<int> countAndGroup = Util::ParseStringToIntList(Data().DropEntity.At(Monster_ID).DropType1, ',');
    for (int i = 0; i < countAndGroup.at(0); ++i) Drop_Group_ID(countAndGroup.at(1));
}

void BattleDropManager::Drop_Group_ID(int Gruop) {
    if (Gruop < kOrdinaryGroup || Gruop > kBossGroup) return;
    const DropConfigData* row = DrawFrom(Gruop);
    if (!row) return;
    const int count = row->DropNum + (DropsOneMore(row->ItemID) ? 1 : 0);
    // A new item starts from zero and repeated drops add up. A count of zero leaves no entry, so
    // the item is not listed either.
    if (count > 0) Drop_Dic[row->ItemID] += count;
}

void BattleDropManager::CountMaterials() {
    const auto dropped = Drop_Dic.find(ItemId::kMaterials);
    // Assigned, not added, so counting twice gives the same figure: a reward of 50 and 12 dropped
    // make 62 each time.
    DropNum = TonightsLevel().RewardMaterial + (dropped == Drop_Dic.end() ? 0 : dropped->second);
}

void BattleDropManager::Genrerate(Node& Parent) {
    CountMaterials();
    ListSpoils(Drop_Dic, Parent);
}

void BattleDropManager::Acquisition_Item(Payout type) {
    const bool plain = type == Payout::Plain;
    // The factor covers the level's reward as well as the drops. With a factor of 3, 62 materials
    // pay 186 and a stack of 2 goods pays 6.
    const int factor = plain ? 1 : Constant(constant::kVideoVictoryFactor);
    std::string line =
        Format(plain ? "<color=#24DF00>战斗胜利获得：材料*</color>{0}" : "战斗胜利获得：材料*{0}", DropNum * factor);
    for (const auto& [item, count] : Drop_Dic) {
        // Materials are already inside `DropNum`, so paying them here too would count them twice.
        if (item == ItemId::kMaterials) continue;
        TakeSpoil(item, count * factor);
        line += plain ? GainedItemText(item, count) : Format("{0}*{1}", TextOf(item), count * factor);
    }
    Saves().Set_CaiLiao(DropNum * factor);
    TipsManager::Tip(line, plain ? EM_TipColor::white : EM_TipColor::Droup);
    Drop_Dic.clear();
}
