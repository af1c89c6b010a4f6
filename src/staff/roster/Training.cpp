/*
 * Applies growth to a member's record in place, while the career and entry rows are only read.
 * Lists of ids are kept as text in those rows and parsed at each call. Cost and readiness are for
 * the caller to settle before a change, as are saving and redrawing after it.
 */
#include "staff/roster/Training.h"

#include <algorithm>

#include "core/tables/DataManager.h"
#include "core/tables/Lookups.h"
#include "core/util/Util.h"

namespace {

// The percentage counts the flat part in, and rounds to the nearest.
int Raised(int value, float flat, float percent) {
    // The flat part is cut toward zero, so 2.9 adds 2. A value of 100 with flat 20 and percent 10
    // becomes 120, gains 12 and ends at 132; a percent of zero or less adds nothing.
    value += static_cast<int>(flat);
    if (percent > 0) value += static_cast<int>(percent * static_cast<float>(value) / 100 + 0.5f);
    return value;
}

}  // namespace

std::vector<const StaffCareerData*> Advancements(const StaffCareerData& career) {
    std::vector<const StaffCareerData*> careers;
    for (const int id : Util::ParseStringToIntList(career.Advancement)) {
        // A 0 ends the list: 7, 0, 9 gives only career 7, and a leading 0 gives none, which keeps
        // ReadyToAwaken false at any level.
        if (id == 0) break;
        careers.push_back(&CareerRow(id));
    }
    return careers;
}

bool ReadyToAwaken(const YuanGongInfo& member) {
    const StaffCareerData& career = CareerOf(member);
    return member.Level >= career.MaxLevel && !Advancements(career).empty();
}

BookCost BookCostOf(const StaffCareerData& career) {
    const std::vector<int> props = Util::ParseStringToIntList(career.TransferProps);
    // Item id first, then count; at() throws when the text holds fewer than two numbers.
    return {.itemId = props.at(0), .count = props.at(1)};
}

void GainLevel(YuanGongInfo& member, const StaffCareerData& career) {
    ++member.Level;
    member.nAttack += career.AddAtt;
    member.CollectionEfficiency += career.CollectionUp;
    member.nHp += career.AddHp;
}

void ApplyGift(YuanGongInfo& member, const EntryTableData& gift) {
    member.nAttack = Raised(member.nAttack, gift.Att1, gift.Att2);
    member.nHp = Raised(member.nHp, gift.Hp1, gift.Hp2);
    member.CollectionEfficiency = Raised(member.CollectionEfficiency, gift.Collect1, gift.Collect2);
    member.Def += gift.Def;
    member.atkDistance += gift.Dis;
    member.atkSpeed += gift.Speed;
    member.AddDamageBySelf += gift.CollateralDamageBySelf;
    member.AddDamageByTarget += gift.CollateralDamageByTarget;
}

void Awaken(YuanGongInfo& member, const StaffCareerData& career) {
    auto& traits = member.StaffEffect;
    for (const int id : Util::ParseStringToIntList(career.Effect)) {
        const EntryTableData& gained = Data().EntryTableEntity.At(id);
        const auto displaced = std::ranges::find(traits, 1, &EntryTableData::Exclusive);
        if (displaced != traits.end()) traits.erase(displaced);
        traits.push_back(gained);
    }
    member.Level = 1;
    member.Career = career.Id;
    member.atkType = career.AttType;
}
