/*
 * Turns rows of the recruitment sheet into staff members and works out their attributes. A draw
 * runs from RecruitPool, which gathers the rows, to PostCandidates, which shuffles them, builds
 * members with GetYuanGongInfo and puts them on the notice of the type. Building a member also
 * writes to the save, even if that member is never hired.
 */
#include "core/tables/DataManager.h"

#include <algorithm>

#include "core/save/LocalDataMgr.h"
#include "core/save/Roster.h"
#include "core/tables/Lookups.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"

namespace {

using Pool = std::vector<const StaffRecruitData*>;

Pool RowsOfType(RecruitType type) {
    return Data().mStaffRecruit.Where([&](const auto& row) { return row.RecruitType == type; });
}

StaffList PostCandidates(Pool pool, int count, RecruitType type) {
    StaffList candidates;
    for (const StaffRecruitData* row : DataManager::ListRandom(std::move(pool))) {
        // A pool smaller than the count gives everyone in it, and a count of 0 or less gives
        // nobody.
        if (std::ssize(candidates) >= count) break;
        candidates.push_back(Data().GetYuanGongInfo(*row));
    }
    // The new list replaces the earlier candidates of this notice, even when it is empty.
    NoticeOf(type).ZhaoPingYuanGongInfoList = candidates;
    return candidates;
}

// The pointer to member names the trait column to add up, so one loop serves every attribute.
// Without traits the sum is 0.
float SumOfTraits(const YuanGongInfo& member, float EntryTableData::*bonus) {
    float sum = 0;
    for (const EntryTableData& trait : member.StaffEffect) sum += trait.*bonus;
    return sum;
}

}  // namespace

Pool DataManager::RecruitPool(RecruitType mType) const {
    Pool pool = RowsOfType(mType);
    // A gift-code row of this very type stands in the pool twice, and so comes up more often.
    for (const int id : Market().YuanGon_ID_List) {
        // An id that has no row is passed over.
        if (const auto* row = StaffRecruitEntity.Find(id)) pool.push_back(row);
    }
    // This comes last so that it also removes gift-code rows, including both copies of a row that
    // stands in the pool twice.
    std::erase_if(pool, [](const StaffRecruitData* row) { return FindStaff(row->Id) != nullptr; });
    return pool;
}

StaffList DataManager::GetZhaoMuInfo(int ReturnNumber, RecruitType mType) const {
    return PostCandidates(RecruitPool(mType), ReturnNumber, mType);
}

std::shared_ptr<YuanGongInfo> DataManager::Get_YuanGongInfo(int ID, RecruitType mType) const {
    const StaffRecruitData* row = StaffRecruitEntity.Find(ID);
    return row && row->RecruitType == mType && !FindStaff(ID) ? GetYuanGongInfo(*row) : nullptr;
}

std::shared_ptr<YuanGongInfo> DataManager::GetYuanGongInfo(const StaffRecruitData& StaffInfo, int StartDay,
                                                           int OverDay) const {
    // The lookup on the next line throws if the name row does not exist, so the id is logged
    // first.
    if (!StaffNameEntity.Contains(StaffInfo.StaffName)) Log::Info("null! staffInfoID:{}", StaffInfo.StaffName);
    const StaffNameData& person = GetYuanGongNameData(StaffInfo.StaffName);
    const StaffCareerData& career = CareerRow(StaffInfo.StaffCareer);
    // The id is noted for each member built here, whether hired or only posted. Both lookups come
    // before it, so a missing name row leaves the list untouched.
    Market().YuanGongNameChongFuList.push_back(person.ID);

    std::vector<EntryTableData> traits;
    // One trait comes from the member's own row and one from the career, whose effect is stored as
    // text. Text that is not a number counts as 0, and ids without a trait row are dropped, so a
    // member has at most two traits.
    for (const int traitId : {StaffInfo.StaffEffect, ParseNumber<int>(career.Effect).value_or(0)}) {
        if (const auto* trait = EntryTableEntity.Find(traitId)) traits.push_back(*trait);
    }
    // Name holds the id of the name row, which GetYuanGongName turns into text. The traits are
    // copies of their table rows.
    return std::make_shared<YuanGongInfo>(YuanGongInfo{
        .ID = StaffInfo.Id,
        .mRecruitType = StaffInfo.RecruitType,
        .ZhaoMuStartDay = StartDay,
        .ZhaoMuOverDay = OverDay,
        .RecruitDescribe = person.introduce,
        .IconPath = person.ArtPath,
        .Name = person.ID,
        .CollectionEfficiency = StaffInfo.StaffCollect,
        .StaffEffect = std::move(traits),
        .Career = career.Id,
        .nAttack = StaffInfo.StaffAtt,
        .nHp = StaffInfo.StaffHp,
        .introduce = person.introduce,
        .atkType = career.AttType,
        .atkDistance = static_cast<float>(career.AttDistance),
        .atkSpeed = career.AttSpeed,
    });
}

int DataManager::GetStaffAttr(EM_StaffAttrType em_attrType, const YuanGongInfo& info) {
    using Trait = EntryTableData;
    // The added half makes the conversion to int round to the nearest number.
    const auto rounded = [](float value) { return SaturatedInt(value + 0.5f); };
    const auto boosted = [&](int base, float Trait::*flat, float Trait::*percent) {
        // Flat bonuses are added before the percentage is applied, so they are raised by it too: a
        // base of 100 with 10 flat and 20 percent gives 1.2 × 110 = 132.
        return rounded((SumOfTraits(info, percent) / 100 + 1) * (SumOfTraits(info, flat) + static_cast<float>(base)));
    };
    switch (em_attrType) {
        case EM_StaffAttrType::attack: return boosted(info.nAttack, &Trait::Att1, &Trait::Att2);
        case EM_StaffAttrType::hp: return boosted(info.nHp, &Trait::Hp1, &Trait::Hp2);
        case EM_StaffAttrType::collect: return boosted(info.CollectionEfficiency, &Trait::Collect1, &Trait::Collect2);
        case EM_StaffAttrType::CollateralDamageBySelf:
            // The two collateral values have no base and no percentage: the traits' sum is added
            // to what the member carries in a field of its own.
            return rounded(SumOfTraits(info, &Trait::CollateralDamageBySelf) + info.AddDamageBySelf);
        case EM_StaffAttrType::CollateralDamageByTarget:
            return rounded(SumOfTraits(info, &Trait::CollateralDamageByTarget) + info.AddDamageByTarget);
    }
    return 0;
}

int DataManager::GetPersonnelLimit() const {
    // The limit is read from the row of the current level at each call, so a level gained counts
    // at once.
    return BuildingRow(BuildingId::kSupermarket, Market().MarketLevel).PersonnelLimit;
}
