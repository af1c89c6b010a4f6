#pragma once

#include <memory>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "core/tables/Rows.h"

// The records inside a save. Those that two lists may share are held by shared_ptr, and none in a list is ever null.

// Keeps insertion order. A number is a key in its decimal form: KeyOf(1101).
template <class Value>
using Dictionary = tsl::ordered_map<std::string, Value>;

inline std::string KeyOf(int number) {
    return std::to_string(number);
}

// Idle, picked for a team, away, resting.
enum class YuanGongStat { KongXian, PaiQianDuiLie, PaiQianZhong, XiuXi };
enum class EM_HealType { good, hert };
// Not posted, posted, interviewing.
enum class FaBuMuType { WeiFaBu, FaBuZhonging, MianShiIng };
enum class ZhuanChangType { YunDong, TanSuo, XieDai };

inline constexpr float kFullRecoveryTime = 100;

// A member of staff, or a candidate.
struct YuanGongInfo {
    int ID = 0;  // recruit row
    RecruitType mRecruitType{};
    int ZhaoMuStartDay = 0, ZhaoMuOverDay = 0, XiuXiOverDay = 0;
    std::string RecruitDescribe, IconPath;
    int Name = 0;  // name row
    int CollectionEfficiency = 0;
    std::vector<EntryTableData> StaffEffect;  // traits
    int Career = 0;                           // career row
    bool IsInPaiQianDuiLie = false;
    YuanGongStat mYongGongStat = YuanGongStat::KongXian;
    int Level = 1;
    int nAttack = 0, nHp = 0;
    std::string introduce;
    EM_AtkType atkType{};
    float atkDistance = 0;
    float atkSpeed = 0;  // seconds between attacks
    EM_HealType em_healType = EM_HealType::good;
    float Hear_Recover_Time = kFullRecoveryTime;
    float Def = 0, AddDamageBySelf = 0, AddDamageByTarget = 0;

    RECORD(ID, mRecruitType, ZhaoMuStartDay, ZhaoMuOverDay, XiuXiOverDay, RecruitDescribe, IconPath, Name,
           CollectionEfficiency, StaffEffect, Career, IsInPaiQianDuiLie, mYongGongStat, Level, nAttack, nHp, introduce,
           atkType, atkDistance, atkSpeed, em_healType, Hear_Recover_Time, Def, AddDamageBySelf, AddDamageByTarget)
};

using StaffList = std::vector<std::shared_ptr<YuanGongInfo>>;

// A stack of goods.
struct WuPingInfo {
    int WuPingID = 0;  // item id, and text id of its name
    int WuPingNumber = 0, WuPingType = 0, EffectDescr = 0, Price = 0, Grade = 0;

    RECORD(WuPingID, WuPingNumber, WuPingType, EffectDescr, Price, Grade)
};

using StackList = std::vector<std::shared_ptr<WuPingInfo>>;

// A commission or daily purchase in progress.
struct WeiTuo {
    int ID = 0;  // event row
    std::string TargetName;
    int Time = 0;  // days left
    StackList lstWupinNeed;
    Dictionary<bool> dicBIsGotItem;  // by position in lstWupinNeed
    std::shared_ptr<WuPingInfo> AwardItem1, AwardItem2, AwardItem3;
    float fProvideRatio = 0;  // bonus percent on the hand-in price
    std::string strDesc;
    int nGetTimes = 0;

    RECORD(ID, TargetName, Time, lstWupinNeed, dicBIsGotItem, AwardItem1, AwardItem2, AwardItem3, fProvideRatio,
           strDesc, nGetTimes)
};

// A story choice waiting for its answer; never saved.
struct YingYeBuff {
    int Id = 0;
    int Desc1 = 0, Desc2 = 0, Desc3 = 0;
    int story1 = 0, story2 = 0, story3 = 0;
    EntryTableData Reward1, Reward2, Reward3;
    std::string Info, TargetName;
    std::string RewardInfo1, RewardInfo2, RewardInfo3;
};

// The percentages that a story choice left in force.
struct StoryBuff {
    int id = 0;
    float fCustomer = 0, fGouMaiYuWang = 0, fPriceAddPer = 0, fDoubleBuyPer = 0, fPaiQianHarvest = 0;
    float fMonsterDropItemPerAdd = 0, fMonsterDropMaterialPerAdd = 0;

    RECORD(id, fCustomer, fGouMaiYuWang, fPriceAddPer, fDoubleBuyPer, fPaiQianHarvest, fMonsterDropItemPerAdd,
           fMonsterDropMaterialPerAdd)
};

// The recruitment notice of one recruit type.
struct ZhaoPingInfo {
    FaBuMuType mFaBuType = FaBuMuType::WeiFaBu;
    ::ZhuanChangType ZhuanChangType{};
    StaffList ZhaoPingYuanGongInfoList;  // its candidates

    RECORD(mFaBuType, ZhuanChangType, ZhaoPingYuanGongInfoList)
};

// An expedition that lasts whole days.
struct PaiQianInfo {
    int PaiQianLevel = 1, PaiQianType = 0;
    int StartDay = 0, OverDay = 0;
    int DiTuID = 0;  // destination row
    int LuCheng = 0;
    float WuPingZhongShu = 0, WuPingZhongLei = 0;
    int MiaoShu = 0;  // text id
    float JiLiShiQi = 0;
    StaffList PaiQianYuanGongList;
    Dictionary<int> GetWuPingList;  // count by item id

    RECORD(PaiQianLevel, PaiQianType, StartDay, OverDay, DiTuID, LuCheng, WuPingZhongShu, WuPingZhongLei, MiaoShu,
           JiLiShiQi, PaiQianYuanGongList, GetWuPingList)
};

struct JianZhuInfo {
    int JianZhaoID = 0;
    float CurrentJianZhaoHp = 0;

    RECORD(JianZhaoID, CurrentJianZhaoHp)
};

// The building record. The defence level in force is MarKetInfo::BattleLevel.
struct JianZhaoBattleInfo {
    int JianTalevel = 1, PaoTaLevel = 1, WeiQiangLevel = 1, BattleLevel = 1, PaiQianLevel = 1;
    Dictionary<JianZhuInfo> JianZhaoDic;  // by grid slot

    RECORD(JianTalevel, PaoTaLevel, WeiQiangLevel, BattleLevel, PaiQianLevel, JianZhaoDic)
};

struct LoginUserId {
    RECORD()
};

struct GetVersion {
    std::vector<std::string> DownLoadUrl;
    std::vector<int> VersionCode;

    RECORD(DownLoadUrl, VersionCode)
};
