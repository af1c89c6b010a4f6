#pragma once

#include <array>

#include "core/save/Records.h"

// The day phase: preparing, open, closed, before the fight, fighting, demolishing.
enum class ChaoShiType { ZhunBeiYingYe, KaiShiYingYe, DaYang, FangYuDiRen, StartBattle, ChaiChu };

inline constexpr size_t kMilestoneCount = 52;
using Milestones = std::array<int, kMilestoneCount>;

// The main save record, which is also the online save.
struct MarKetInfo {
    // Takes the starting balances from the constant table.
    MarKetInfo();

    int MarketCoin = 0, MarketCaiLiao = 0;  // changed only through LocalDataMgr
    int MarketLevel = 1, BattleLevel = 1;
    float CurrentMarketHp = 500, MaxHp = 500;
    int CurrentDay = 0;
    int District = 0;
    int Ads_Number = 6;  // rewarded videos left today
    int Timestamp = 0;   // start of the calendar day of the last daily refill
    float MonsterNumUpPer = 1;
    int DefendMaxNum = 3;
    int CustomerNum = 4;  // seconds between customers
    float JiaGeCeLve = 0, GouMaiYuWang = 0;
    int nCelveCount = 0;
    ChaoShiType mChaoShiType = ChaoShiType::ZhunBeiYingYe;
    StaffList CurrentHasYuanGongList;
    Dictionary<ZhaoPingInfo> mFaBuTypeList;                    // by recruit type, "1" to "7"
    Dictionary<std::shared_ptr<PaiQianInfo>> paiQianInfoList;  // "1" to "7"
    std::vector<std::shared_ptr<PaiQianInfo>> PaiQianIngInfoList;
    Dictionary<std::string> HuoJiaWuPingInfo;                // item id by shelf, for the day panel
    Dictionary<std::shared_ptr<WuPingInfo>> WuPingDic;       // the warehouse, by item id
    Dictionary<std::shared_ptr<WuPingInfo>> HuoJiaWupinDic;  // by shelf
    std::vector<int> YuanGongNameChongFuList;                // name ids in use
    Dictionary<std::shared_ptr<WeiTuo>> WeiTuoList;          // by event id
    std::shared_ptr<WeiTuo> DailyShopEvent;
    int storyIndex = 0;
    Dictionary<int> dicStoryIntegral;  // how often option "1", "2" or "3" was chosen
    std::vector<StoryBuff> lstStoryBuffs;
    EventBiaoData DayPaperData;
    Dictionary<int> AchievementDic;
    bool bIsVIP = false, IsFirstGame = true, Is_SecondGame = false;
    std::array<bool, 5> Guide_Node{};  // tutorial chapters done
    float fTodayStartTime = 0;
    int nEndNum = 0;
    std::vector<int> YuanGon_ID_List;  // recruit rows granted by gift codes
    bool IsZhaomuTime = true;
    float Zhaomu_Time = 0;
    bool bIsDayShopOver = false;
    std::array<bool, 4> Is_PaiQqian_Come_Back{}, Is_PaiQian_Go_to{};  // teams are numbered from 1
    std::array<bool, 4> Is_Unlock{true, true, false, false};
    std::array<float, 5> PaiQian_Time{0, 10, 10, 10, 10};
    bool Is_Battle = false;  // nightfall has come
    float Battle_Time = 180;
    float WorldTiem = 0;  // the world clock; every deadline is one of its values
    StaffList Go_To_List_One, Go_To_List_Two, Go_To_List_Three;
    std::array<int, 4> Go_To_Type{};
    bool Is_Add_Harvest = false;
    float Prestige_Number = 0;
    int Coin_Add_Number = 5000;  // lifetime gains
    Milestones Coid_Number{};
    std::array<bool, kMilestoneCount> Coin_Add{};
    int CaiLiao_Add_Number = 100;  // lifetime gains
    Milestones CaiLiao_Number{};
    std::array<bool, kMilestoneCount> CaiLiao_Add{};

    RECORD(MarketCoin, MarketCaiLiao, MarketLevel, BattleLevel, CurrentMarketHp, MaxHp, CurrentDay, District,
           Ads_Number, Timestamp, MonsterNumUpPer, DefendMaxNum, CustomerNum, JiaGeCeLve, GouMaiYuWang, nCelveCount,
           mChaoShiType, CurrentHasYuanGongList, mFaBuTypeList, paiQianInfoList, PaiQianIngInfoList, HuoJiaWuPingInfo,
           WuPingDic, HuoJiaWupinDic, YuanGongNameChongFuList, WeiTuoList, DailyShopEvent, storyIndex, dicStoryIntegral,
           lstStoryBuffs, DayPaperData, AchievementDic, bIsVIP, IsFirstGame, Is_SecondGame, Guide_Node, fTodayStartTime,
           nEndNum, YuanGon_ID_List, IsZhaomuTime, Zhaomu_Time, bIsDayShopOver, Is_PaiQqian_Come_Back, Is_PaiQian_Go_to,
           Is_Unlock, PaiQian_Time, Is_Battle, Battle_Time, WorldTiem, Go_To_List_One, Go_To_List_Two, Go_To_List_Three,
           Go_To_Type, Is_Add_Harvest, Prestige_Number, Coin_Add_Number, Coid_Number, Coin_Add, CaiLiao_Add_Number,
           CaiLiao_Number, CaiLiao_Add)
};
