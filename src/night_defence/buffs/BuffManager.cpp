/*
 * Resets the night's buffs and builds up the day's modifiers. Battle values and the shop
 * percentages are cleared together at the start, while the two monster drop bonuses have a
 * clearing call of their own. Stories add onto running sums, whereas the newspaper's totals by
 * goods type are rebuilt from scratch on each update.
 */
#include "night_defence/buffs/BuffManager.h"

#include "core/save/LocalDataMgr.h"
#include "core/tables/DataManager.h"
#include "core/util/Util.h"

namespace {

// `bonuses` reads "type,value&type,value".
void AddTypeBonuses(tsl::ordered_map<int, float>& totals, std::string_view bonuses) {
    for (const std::string& bonus : Util::ParseStringToStringList(bonuses, '&')) {
        if (bonus.empty()) continue;
        const std::vector<int> typeAndValue = Util::ParseStringToIntList(bonus, ',');
        // Repeated types add up: "1,10&2,5" followed by "1,20" leaves 30 for type 1 and 5 for type
        // 2. A bonus with fewer than two numbers throws here.
        totals[typeAndValue.at(0)] += static_cast<float>(typeAndValue.at(1));
    }
}

// Uses just the first id of the reward; an empty list gives null, which the caller skips.
const EntryTableData* RewardRow(std::string_view reward) {
    const std::vector<int> ids = Util::ParseStringToIntList(reward);
    return ids.empty() ? nullptr : Data().EntryTableEntity.Find(ids.front());
}

}  // namespace

void BuffManager::Awake() {
    Instance = this;
    // The modifiers start at zero with each new component, so they are summed again from the
    // stories that Market() holds.
    UpdateStoryBuff();
}

void BuffManager::ClearBuffWhenStart() {
    nLevelUpNum = nBuffMaxUpStaff = nStartAddUpStaff = 0;
    fVertigoPer = fVertigoTime = 0;
    bIsImmShoot = bIsPaoDoubleShoot = false;
    fPaoDoubleDamagePer = fPaoBigDamagePer = fPaoEffScale = 0;
    fArcherSpeed = fAOEPer = fPenetratePer = fFireCircalPer = 0;
    // Regenerate tests Held only between waits, so emptying the dictionary alone would still let a
    // pending wait end in one more heal.
    Ac1.Stop();
    dicBuffsIn.clear();

    // The two drop bonuses are for the coming night, so they last until morning.
    fCustomer = fGouMaiYuWang = fPriceAddPer = fDoubleBuyPer = fPaiQianHarvest = 0;
    dicBuffsOut.clear();
}

void BuffManager::ClearBuffWhenDayLight() {
    fMonsterDropItemPerAdd = fMonsterDropMaterialPerAdd = 0;
}

void BuffManager::UpdatePaperBuff() {
    dicPriceAdd.clear();
    dicSaleAdd.clear();
    dicGetAdd.clear();

    const EventBiaoData& paper = Market().DayPaperData;
    // Id 0 stands for no paper; the totals were emptied above, so yesterday's bonuses do not
    // linger.
    if (paper.Id == 0) return;
    for (const std::string& reward : {paper.Reward1, paper.Reward2, paper.Reward3}) {
        const EntryTableData* row = RewardRow(reward);
        if (!row) continue;
        AddTypeBonuses(dicPriceAdd, row->TypePriceAdd);
        AddTypeBonuses(dicSaleAdd, row->TypeSaleAdd);
        AddTypeBonuses(dicGetAdd, row->TypeObtainAdd);
    }
}

void BuffManager::UpdateStoryBuff() {
    for (const StoryBuff& story : Market().lstStoryBuffs) AddDayModifiers(story);
}

// Adds to the sums, so 10 and 5 percent make 15, and passing the same modifiers twice counts them
// twice.
void BuffManager::AddDayModifiers(const StoryBuff& modifiers) {
    fCustomer += modifiers.fCustomer;
    fGouMaiYuWang += modifiers.fGouMaiYuWang;
    fPriceAddPer += modifiers.fPriceAddPer;
    fDoubleBuyPer += modifiers.fDoubleBuyPer;
    fPaiQianHarvest += modifiers.fPaiQianHarvest;
    fMonsterDropItemPerAdd += modifiers.fMonsterDropItemPerAdd;
    fMonsterDropMaterialPerAdd += modifiers.fMonsterDropMaterialPerAdd;
}
