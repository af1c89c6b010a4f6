#pragma once

#include <filesystem>

#include "core/tables/Rows.h"
#include "core/tables/Table.h"

// Every designer table, as its rows in sheet order and as an index by id.
class Tables {
public:
    // Out of line, or every file that looks a row up would compile all the tables.
    Tables();
    ~Tables();
    Tables(const Tables&) = delete;
    Tables& operator=(const Tables&) = delete;

    // Reads and indexes the CSV files. A file that is not a regular one of a table's size, a bad cell, a value out of
    // the range that its rule needs (see RangeCheck.h), a repeated id, or a reference, a row of the rules or a chain of
    // steps that does not hold (see References.h) throws DataError. `playtest check` reports the same.
    void SetEntity(const std::filesystem::path& folder);

    Table<BuildingUpgradesData> mBuildingUpgrades{"BuildingUpgrades"};
    Table<EffectTypeData> mEffectType{"EffectType"};
    Table<ItemData> mItem{"Item"};
    Table<MultilingualData> mMultilingual{"Multilingual"};
    Table<StaffCareerData> mStaffCareer{"StaffCareer"};
    Table<StaffNameData> StaffName{"StaffName"};
    Table<StaffRecruitData> mStaffRecruit{"StaffRecruit"};
    Table<ConstantData> mConstantOne{"ConstantOne"};
    Table<DropData> mDrop{"Drop"};
    Table<DropConfigData> mDropConfig{"DropConfig"};
    Table<EventBiaoData> mEventBiao{"EventBiao"};
    Table<MonsterData> mMonsterBiao{"MonsterBiao"};
    Table<ShopMallData> mShopMall{"ShopMall"};
    Table<DispatchData> mDispatch{"Dispatch"};
    Table<LevelData> mLevel{"LevelConfig"};
    Table<FightSkillData> mFightSkill{"FightSkill"};
    Table<EntryTableData> mEntryTable{"EntryTable"};
    Table<FightLevelData> mFightLevel{"FightLevel"};
    Table<GuideData> mGuide{"Guide"};
    Table<SkillLevelData> mSkillLevel{"SkillLevel"};
    Table<BubbleTextData> mBubbleText{"BubbleText"};
    Table<AchieveData> mAchieve{"Achieve"};

    RowIndex<BuildingUpgradesData> BuildingUpgradesEntity;
    RowIndex<EffectTypeData> EffectTypeEntity;
    RowIndex<ItemData> ItemEntity;
    RowIndex<MultilingualData> MultlingualEntity;
    RowIndex<StaffCareerData> StaffCareerEntity;  // the first row of each CareerType; see CareerOf
    RowIndex<StaffNameData> StaffNameEntity;
    RowIndex<StaffRecruitData> StaffRecruitEntity;
    RowIndex<ConstantData> ConstantEntity;
    RowIndex<DropData> DropEntity;
    RowIndex<DropConfigData> DropConfigEntity;
    RowIndex<EventBiaoData> EventBiaoEntity;
    RowIndex<MonsterData> MonsterEntity;
    RowIndex<ShopMallData> ShopMallEntity;
    RowIndex<DispatchData> DispatchEntity;
    RowIndex<LevelData> LevelEntity;
    RowIndex<FightSkillData> FightSkillEntity;
    RowIndex<EntryTableData> EntryTableEntity;
    RowIndex<FightLevelData> FightLevelEntity;
    RowIndex<GuideData> GuideEntity;
    RowIndex<SkillLevelData> SkillLevelEntity;
    RowIndex<BubbleTextData> BubbleTextEntity;
    RowIndex<AchieveData> AchieveEntity;

    // Calls `visit(table, index)` for each.
    template <class Visit>
    void ForEachTable(Visit visit) {
        visit(mBuildingUpgrades, BuildingUpgradesEntity);
        visit(mEffectType, EffectTypeEntity);
        visit(mItem, ItemEntity);
        visit(mMultilingual, MultlingualEntity);
        visit(mStaffCareer, StaffCareerEntity);
        visit(StaffName, StaffNameEntity);
        visit(mStaffRecruit, StaffRecruitEntity);
        visit(mConstantOne, ConstantEntity);
        visit(mDrop, DropEntity);
        visit(mDropConfig, DropConfigEntity);
        visit(mEventBiao, EventBiaoEntity);
        visit(mMonsterBiao, MonsterEntity);
        visit(mShopMall, ShopMallEntity);
        visit(mDispatch, DispatchEntity);
        visit(mLevel, LevelEntity);
        visit(mFightSkill, FightSkillEntity);
        visit(mEntryTable, EntryTableEntity);
        visit(mFightLevel, FightLevelEntity);
        visit(mGuide, GuideEntity);
        visit(mSkillLevel, SkillLevelEntity);
        visit(mBubbleText, BubbleTextEntity);
        visit(mAchieve, AchieveEntity);
    }
};
