/*
 * Holds one plain struct for each designer table, which `Tables::SetEntity` fills from the CSV
 * sheets. Fields start at zero or empty, and the closing `RECORD` names them in declaration order,
 * so a new field has to be added in both places. Links to other tables are plain ids, and lists
 * stay as text that is split where it is used. Whether those links and lists hold is tested after
 * loading by `CheckReferences`, which also explains most of the limits noted below.
 */
#pragma once

#include <string>

#include "core/tables/Ids.h"
#include "engine/data/Record.h"

// The rows of the designer tables. The second field of most is the designer's note, which the game never reads.

struct AchieveData {
    int Id = 0;
    std::string cehuabeuzhu;
    int Name = 0;  // text id
    int Type = 0;
    std::string Condition;
    int ConditionDescription = 0;
    // The item must exist, and the cell may not be empty, since its first number is read without a
    // test.
    std::string Reward;  // "item id,amount"
    int RewardDescription = 0;

    RECORD(Id, cehuabeuzhu, Name, Type, Condition, ConditionDescription, Reward, RewardDescription)
};

struct BubbleTextData {
    // The ids 1001 to 1040 must all be present.
    int Id = 0;
    std::string cehuabeuzhu;
    // Both are required and are shown without values, so neither text may have a placeholder.
    int Buy = 0, Roast = 0;  // text ids of a pleased line and of a complaint

    RECORD(Id, cehuabeuzhu, Buy, Roast)
};

// One level of one building.
struct BuildingUpgradesData {
    int Id = 0;
    std::string cehuabeizhu;
    int Name = 0;  // building id
    // Follows the order of the building's rows in the table: its first row is level 1, the next
    // level 2. Sorting the file in another way breaks the load.
    int Level = 0;
    int ConsumeCoin = 0, ConsumeMaterial = 0;  // to upgrade from this level
    float Durable = 0;
    int AttackType = 0;
    float Attack = 0, AttackSpeed = 0;  // the shop's gun; an interval of 0 means none
    int PersonnelLimit = 0, ShelfUnlocking = 0;
    int NumberOfCustomers = 0;  // seconds between customers
    float SalesProbability = 0;
    int DefendMaxNum = 0;
    float MonsterNumUp = 0, SalesPriceADD = 0;
    int AttADD = 0, DurableADD = 0, RecoverySpeed = 0;
    float DispatchSpeed = 0, RewardAdd = 0;
    int SpecialRewardAdd = 0;

    RECORD(Id, cehuabeizhu, Name, Level, ConsumeCoin, ConsumeMaterial, Durable, AttackType, Attack, AttackSpeed,
           PersonnelLimit, ShelfUnlocking, NumberOfCustomers, SalesProbability, DefendMaxNum, MonsterNumUp,
           SalesPriceADD, AttADD, DurableADD, RecoverySpeed, DispatchSpeed, RewardAdd, SpecialRewardAdd)
};

struct ConstantData {
    // Must fall in one of the runs of ids that Constants.h declares; any other id is refused.
    int Id = 0;
    std::string cehuabeizhu;
    std::string Value, VluePer, Info;

    RECORD(Id, cehuabeizhu, Value, VluePer, Info)
};

// An expedition destination.
struct DispatchData {
    // Ids 1 to 4 must exist. From `MapId::kFirstDayMap` on, the drop must be written as choices.
    int Id = 0;
    std::string cehuabeizhu;
    // The drop is the id of a DropData row.
    int DispatchDistance = 0, DispatchDrop = 0;
    int DispatchDescribe = 0, MapDescriptch = 0;  // text ids
    std::string Covert;
    int Risk = 0;

    RECORD(Id, cehuabeizhu, DispatchDistance, DispatchDrop, DispatchDescribe, MapDescriptch, Covert, Risk)
};

// One entry of a drop group.
struct DropConfigData {
    int Id = 0;
    std::string cehuabeizhu;
    // Rows with the same DropGroup form the group that a drop names. ItemID must be an item, and a
    // drop of "2,5" needs at least two rows with DropGroup 5, as one draw takes distinct entries.
    int DropGroup = 0, DropType = 0, ItemID = 0, DropNum = 0, DropWeight = 0, SurelyDrop = 0, ExtractBack = 0;

    RECORD(Id, cehuabeizhu, DropGroup, DropType, ItemID, DropNum, DropWeight, SurelyDrop, ExtractBack)
};

struct DropData {
    int Id = 0;
    std::string cehuabeizhu;
    // Day-based expeditions use the longer form "factor,group,weight", with '|' between choices.
    // Exactly one comma marks the short form, so the number of commas may not be changed lightly.
    std::string DropType1;  // "distinct entries to draw,drop group"
    std::string DropType2;

    RECORD(Id, cehuabeizhu, DropType1, DropType2)
};

struct EffectTypeData {
    int Id = 0;
    std::string ceHuaBeiZhu;
    int Type = 0;
    std::string Describe;

    RECORD(Id, ceHuaBeiZhu, Type, Describe)
};

// A member's trait, or the reward of a story option.
struct EntryTableData {
    // Spelled in capitals here, as in GuideData and StaffNameData; `IdOf` hides the difference
    // from code that handles any table.
    int ID = 0;
    std::string cehuabeizhu;
    std::string Name, Desc;
    int Exclusive = 0;
    float Att1 = 0, Att2 = 0, Hp1 = 0, Hp2 = 0, Collect1 = 0, Collect2 = 0;  // 1 is flat, 2 is a percentage
    float Def = 0, Dis = 0, Speed = 0;
    float CollateralDamageBySelf = 0, CollateralDamageByTarget = 0;
    int Reward = 0, Matrial = 0, Gold = 0, Reputation = 0;
    float Traffic = 0, Attraction = 0, Price = 0, DoubleBuy = 0;
    int Harvest = 0, MaterialDropweight = 0, ItemDropweight = 0;
    // Bonuses joined by '&', each starting with a goods type that some item has as its EntryType.
    // Empty means no bonus.
    std::string TypePriceAdd, TypeSaleAdd, TypeObtainAdd;

    RECORD(ID, cehuabeizhu, Name, Desc, Exclusive, Att1, Att2, Hp1, Hp2, Collect1, Collect2, Def, Dis, Speed,
           CollateralDamageBySelf, CollateralDamageByTarget, Reward, Matrial, Gold, Reputation, Traffic, Attraction,
           Price, DoubleBuy, Harvest, MaterialDropweight, ItemDropweight, TypePriceAdd, TypeSaleAdd, TypeObtainAdd)
};

// A day event, commission, story step or newspaper.
struct EventBiaoData {
    int Id = 0;
    std::string cehuabeuzhu;
    // From 1 to 6, and it decides how the columns below are read: 1 and 5 are commissions, 2 to 4
    // offer options, and 6 is a newspaper.
    int EventType = 0;
    int DayDelay = 0, SecondDayDelay = 0;  // its day, and its second of that day
    std::string Decision;
    int Time = 0;                        // days a commission lasts
    int TargetName = 0, TargetInfo = 0;  // text ids
    // For a commission this drop must have the "count,group" form.
    int ProvideItem = 0;                 // drop id of the goods wanted
    std::string ProvideRatio;            // "lowest,highest" bonus percent
    // Drop ids with commas between them, one award for each hand-in. Each of these drops must draw
    // exactly one entry, so its text starts with "1,".
    std::string Reward;
    // Text ids of the option captions. 0 leaves that option out together with its Reward,
    // RewardInfo and Story columns, and an event with options needs at least one.
    int Desc1 = 0, Desc2 = 0, Desc3 = 0;
    // EntryTable ids with commas between them, not drops as in Reward.
    std::string Reward1, Reward2, Reward3;
    // Text ids with commas between them; these texts get no values.
    std::string RewardInfo1, RewardInfo2, RewardInfo3;
    // For an option, outcomes with commas between them, each a text id that '&' may join to
    // further numbers. A newspaper has one story in each column, all three are required, and their
    // texts may use {0}.
    std::string Story1, Story2, Story3;

    RECORD(Id, cehuabeuzhu, EventType, DayDelay, SecondDayDelay, Decision, Time, TargetName, TargetInfo, ProvideItem,
           ProvideRatio, Reward, Desc1, Desc2, Desc3, Reward1, Reward2, Reward3, RewardInfo1, RewardInfo2, RewardInfo3,
           Story1, Story2, Story3)
};

// A morale level.
struct FightLevelData {
    // Runs from 1 to the number of rows without a gap, because the levels are counted through.
    int Id = 0;
    std::string cehuabeizhu;
    int Exp = 0, Population = 0;

    RECORD(Id, cehuabeizhu, Exp, Population)
};

// A night buff.
struct FightSkillData {
    int Id = 0;
    std::string cehuabeizhu;
    int Target = 0, Value1 = 0, Value2 = 0, Value3 = 0, Value4 = 0;
    // Neither may be empty, and Describe gets one value, so {0} is its only possible placeholder.
    std::string Describe, SkillName;
    float InitialValue = 0, UpEffect = 0;

    RECORD(Id, cehuabeizhu, Target, Value1, Value2, Value3, Value4, Describe, SkillName, InitialValue, UpEffect)
};

// A tutorial page.
struct GuideData {
    int ID = 0;
    std::string cehuabeizhu;
    // Next is the page that follows, or 0 at the end, and may never lead back to an earlier page.
    // Info is a text id, or 0 for none.
    int Type = 0, Number = 0, Next = 0, Stop = 0, Delay = 0, ClickDelay = 0, Info = 0, Special = 0;

    RECORD(ID, cehuabeizhu, Type, Number, Next, Stop, Delay, ClickDelay, Info, Special)
};

struct ItemData {
    int Id = 0;
    std::string cehuabeizhu;
    int Name = 0;  // equals Id, and is the text id of its name
    // Type 6 belongs to the coins row alone and 7 to the materials row. ItemEffect is an
    // EntryTable id or 0, EffectDescr a required text id, and Grade is 1, 2 or 3.
    int Price = 0, Type = 0, ItemEffect = 0, EffectDescr = 0, Grade = 0;
    int EntryType = 0;  // its class for the per-type bonuses

    RECORD(Id, cehuabeizhu, Name, Price, Type, ItemEffect, EffectDescr, Grade, EntryType)
};

// The three waves of the night of day Id.
struct LevelData {
    // Starts at 0 and has no gap: with thirty rows the last id is 29. This table has no note
    // column.
    int Id = 0;
    int FirstOrdinaryWeight = 0, FirstEliteWeight = 0, FirstBossWeight = 0, FirstWaveNum = 0;
    float FirstFrequency = 0;
    int FirstCapacity = 0, FirstAddInterval = 0;
    double FirstHpAdd = 0;
    int FirstAddNum = 0, FirstWait = 0;
    int SecondOrdinaryWeight = 0, SecondEliteWeight = 0, SecondBossWeight = 0, SecondWaveNum = 0;
    float SecondFrequency = 0;
    int SecondCapacity = 0, SecondAddInterval = 0;
    double SecondHpAdd = 0;
    int SecondAddNum = 0, SecondWait = 0;
    int ThirdOrdinaryWeight = 0, ThirdEliteWeight = 0, ThirdBossWeight = 0, ThirdWaveNum = 0;
    float ThirdFrequency = 0;
    int ThirdCapacity = 0, ThirdAddInterval = 0;
    double ThirdHpAdd = 0;
    int ThirdAddNum = 0, ThirdWait = 0;
    int RewardMaterial = 0;

    RECORD(Id, FirstOrdinaryWeight, FirstEliteWeight, FirstBossWeight, FirstWaveNum, FirstFrequency, FirstCapacity,
           FirstAddInterval, FirstHpAdd, FirstAddNum, FirstWait, SecondOrdinaryWeight, SecondEliteWeight,
           SecondBossWeight, SecondWaveNum, SecondFrequency, SecondCapacity, SecondAddInterval, SecondHpAdd,
           SecondAddNum, SecondWait, ThirdOrdinaryWeight, ThirdEliteWeight, ThirdBossWeight, ThirdWaveNum,
           ThirdFrequency, ThirdCapacity, ThirdAddInterval, ThirdHpAdd, ThirdAddNum, ThirdWait, RewardMaterial)
};

struct MonsterData {
    // Ids 1, 2 and 3 must exist.
    int Id = 0;
    std::string cehuabeizhu;
    int MonsterId = 0, MonsterType = 0;
    float MonsterHp = 0;
    int MonsterAttack = 0;
    float MAXMoveSpeed = 0, MinMoveSpeed = 0;
    // Drop is a required drop id of the "count,group" form; 0 does not mean none.
    int Weight = 0, Drop = 0, Morale = 0;

    RECORD(Id, cehuabeizhu, MonsterId, MonsterType, MonsterHp, MonsterAttack, MAXMoveSpeed, MinMoveSpeed, Weight, Drop,
           Morale)
};

struct MultilingualData {
    int Id = 0;
    std::string cehuabeizhu;
    // Chinese may not be empty, and its placeholders are the ones counted against the values that
    // a text gets. They have a single digit, {0} to {9}.
    std::string Chinese, English;

    RECORD(Id, cehuabeizhu, Chinese, English)
};

struct ShopMallData {
    int Id = 0;
    std::string cehuabeizhu;
    // ShopItem is an item id and is required.
    int ShopType = 0, ShopItem = 0;
    std::string PriceRatioInterval;

    RECORD(Id, cehuabeizhu, ShopType, ShopItem, PriceRatioInterval)
};

struct SkillLevelData {
    // Counted through from 1, so the last id equals the number of rows.
    int Id = 0;
    std::string cehuabeuzhu;
    int positionOne = 0, FristConsume = 0;
    float positionTwo = 0;
    int SecondConsume = 0;
    float positionThree = 0;
    int ThirdConsume = 0;

    RECORD(Id, cehuabeuzhu, positionOne, FristConsume, positionTwo, SecondConsume, positionThree, ThirdConsume)
};

struct StaffCareerData {
    // Names one career row; Advancement and the StaffCareer column of StaffRecruitData refer to
    // this id.
    int Id = 0;
    std::string cehuabeizhu;
    int Name = 0;  // text id
    // A second key: `StaffCareerEntity` is looked up by this and not by Id, and gives the first
    // row of the type.
    int CareerType = 0;
    // Career ids with commas between them, where 0 leads nowhere. Following them may never come
    // back to a career already passed.
    std::string Advancement;
    int MaxLevel = 0;
    // Starts with the id of an item that must exist, so it may not be empty.
    std::string TransferProps;
    int ConsumeCoin = 0, ConsumeMaterial = 0;
    int AddAtt = 0, CollectionUp = 0, AddHp = 0;  // gains for each level
    std::string Effect;                           // trait id
    int Instructions = 0, CareerDescr = 0;        // text ids
    // Zero until it is read, which is outside the accepted range of 1 to 4.
    EM_AtkType AttType{};
    int AttDistance = 0;
    float AttSpeed = 0;

    RECORD(Id, cehuabeizhu, Name, CareerType, Advancement, MaxLevel, TransferProps, ConsumeCoin, ConsumeMaterial,
           AddAtt, CollectionUp, AddHp, Effect, Instructions, CareerDescr, AttType, AttDistance, AttSpeed)
};

struct StaffNameData {
    int ID = 0;
    std::string cehuabeizhu;
    // ChineseName may not be empty, and ArtPath must lead to a picture that loads.
    std::string ChineseName, ArtPath, age, career, hobby, introduce;

    RECORD(ID, cehuabeizhu, ChineseName, ArtPath, age, career, hobby, introduce)
};

// One person who can be hired.
struct StaffRecruitData {
    int Id = 0;
    std::string cehuabeizhu;
    ::RecruitType RecruitType{};
    // The field above has the same name as its type, so its declaration needs the leading `::`.
    // Its values 4 to 7 need at least three rows each. StaffName is the ID of a StaffNameData row.
    int ReleasePrice = 0, StaffName = 0, StaffPrice = 0;
    int StaffAtt = 0, StaffCollect = 0, StaffHp = 0;
    // StaffEffect is an EntryTable id or 0; StaffCareer is the Id of a career row, not a
    // CareerType.
    int StaffEffect = 0, StaffCareer = 0;

    RECORD(Id, cehuabeizhu, RecruitType, ReleasePrice, StaffName, StaffPrice, StaffAtt, StaffCollect, StaffHp,
           StaffEffect, StaffCareer)
};
