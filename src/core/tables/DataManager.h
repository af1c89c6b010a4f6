#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/Records.h"
#include "core/tables/Constants.h"
#include "core/tables/Tables.h"
#include "engine/Singleton.h"
#include "engine/base/Colour.h"

enum class LanguageType { Chinese, English };
enum class EM_StaffAttrType { attack, hp, collect, CollateralDamageBySelf, CollateralDamageByTarget };

// The designer tables and their lookups. Its first use loads the tables, then the save, and seeds a new game.
class DataManager : public Singleton<DataManager>, public Tables {
public:
    LanguageType CurrentLanguage = LanguageType::Chinese;
    int CurrentDayYingYeCoin = 0;  // today's takings
    bool bIsShowHead = true;
    bool bIsNoSDK = false;  // no store login and no server gates; videos reward at once
    std::string Version = "1.0.0";

    // A reference comes from a row that must exist, and throws DataError otherwise; a pointer may be null.
    const std::string& GetLanguageName(int NameID) const;
    std::string GetYuanGongName(int NameID) const;
    const StaffNameData& GetYuanGongNameData(int id) const { return StaffNameEntity.At(id); }
    const ConstantData& GetConsData(int id) const { return ConstantEntity.At(id); }
    const SkillLevelData& GetSkillLevel(int Level) const { return SkillLevelEntity.At(Level); }
    const ItemData* GetItemData(const WuPingInfo& info) const { return ItemEntity.Find(info.WuPingID); }
    const EventBiaoData* GetEventDataByWeiTuo(const WeiTuo& weituo) const { return EventBiaoEntity.Find(weituo.ID); }
    const FightLevelData* GetFightLevelData(int id) const { return FightLevelEntity.Find(id); }

    // Both bounds included.
    static int GetRandom(int min, int max);
    // `max` excluded.
    static int randbit(int min, int max);
    static std::vector<const StaffRecruitData*> ListRandom(std::vector<const StaffRecruitData*> list);
    // In sheet order.
    std::vector<const DropConfigData*> DropGroup(int group) const;
    // Distinct entries, as many and from the group that the drop row names.
    std::vector<const DropConfigData*> GetDrops(int dropID) const;
    // Credits the warehouse with the drop that the constant names.
    void Guide_GetDrop(const ConstantRun<int>& constant) const;

    static std::string Item_Colour(int type, std::string_view Str);
    std::string Get_District(int Type) const;
    static std::string GetPaiQianInfo(YuanGongStat state);
    std::string AtkTypeCover(EM_AtkType emAtkType) const;
    static std::string AtkType_Icon(EM_AtkType emAtkType);
    static Colour Career(int CareerType);
    bool Get_Bulllbe_Chance() const;
    // Also writes the whole line into the tip log.
    std::string Get_Bullbe_Text(bool Buy) const;

    // Both also destroy the day screen's button that was pressed last.
    static void RemoveWeituoInList(const std::shared_ptr<WeiTuo>& weituo);
    static void RemoveDailyShop();

    // Gives a new game its goods, and any game the values of its supermarket level.
    void ChuSHiHuaItem() const;
    // Gives a new game its staff.
    void ChuShiHuaYuanGong() const;
    // Adds the six starting staff.
    void Zhaomu_Yuangon() const;
    RecruitType Estimate_Yuangon() const;
    // The rows of the type and those from gift codes, less everyone the player employs.
    std::vector<const StaffRecruitData*> RecruitPool(RecruitType mType) const;
    // Draws candidates from that pool; they replace those of the type's notice.
    StaffList GetZhaoMuInfo(int ReturnNumber, RecruitType mType) const;
    // For a gift code. Null unless the row is of that type and the player does not employ it yet.
    std::shared_ptr<YuanGongInfo> Get_YuanGongInfo(int ID, RecruitType mType) const;
    std::shared_ptr<YuanGongInfo> GetYuanGongInfo(const StaffRecruitData& StaffInfo, int StartDay = 0,
                                                  int OverDay = 0) const;
    // With the member's traits counted in.
    static int GetStaffAttr(EM_StaffAttrType em_attrType, const YuanGongInfo& info);
    int GetPersonnelLimit() const;

protected:
    void Init() override;
    bool OutlivesScene() const override { return true; }
};

DataManager& Data();
