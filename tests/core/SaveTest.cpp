/*
 * Checks how the game's records are written, read back, completed, refused, backed up and
 * replaced. Most tests put a record's text into the preferences with StartFrom, let the first use
 * of Market() read it, change something, and call Restart to see what a new game finds. A record
 * that cannot be read gives way to a fresh game, and its text goes to a backup key. Login_Data may
 * then still put an online save in the place of the local one, depending on which logins and saves
 * came before.
 */
#include <nlohmann/json.hpp>

#include "core/events/ActionCallBack.h"
#include "core/save/LocalDataMgr.h"
#include "core/save/NewRun.h"
#include "core/save/Roster.h"
#include "core/save/Warehouse.h"
#include "core/tables/Constants.h"
#include "core/tables/DataManager.h"
#include "core/tables/Lookups.h"
#include "core/util/Util.h"
#include "playtest/bench/Timing.h"
#include "support/FullDisk.h"
#include "support/RulesTest.h"

namespace {

using Json = nlohmann::ordered_json;

class Save : public RulesTest {
protected:
    // Restart comes first, since the record is read at the first use after it. Anything that
    // touched Market() between the two lines would load the old record, and the text would go
    // unread.
    void StartFrom(const std::string& text) {
        Restart();
        Prefs().SetString("MarketInfo", text);
    }

    // Members are held by shared pointer; the projection reaches through the pointer to
    // mRecruitType by itself.
    static long StaffOfType(int type) {
        return std::ranges::count(Market().CurrentHasYuanGongList, RecruitType{type}, &YuanGongInfo::mRecruitType);
    }
};

TEST_F(Save, ANewGameIsStoredWithItsMembersInOrder) {
    ASSERT_TRUE(Saves().Save_locality_Data());
    // Parsed as ordered_json, which keeps the members as they stand in the text. The default json
    // type sorts them by name, and the order could not be checked.
    const Json stored = Json::parse(Prefs().GetString("MarketInfo"));

    std::string names;
    for (const auto& [name, value] : stored.items()) names += name + " ";
    EXPECT_EQ(names,
              "MarketCoin MarketCaiLiao MarketLevel BattleLevel CurrentMarketHp MaxHp CurrentDay District Ads_Number "
              "Timestamp MonsterNumUpPer DefendMaxNum CustomerNum JiaGeCeLve GouMaiYuWang nCelveCount mChaoShiType "
              "CurrentHasYuanGongList mFaBuTypeList paiQianInfoList PaiQianIngInfoList HuoJiaWuPingInfo WuPingDic "
              "HuoJiaWupinDic YuanGongNameChongFuList WeiTuoList DailyShopEvent storyIndex dicStoryIntegral "
              "lstStoryBuffs DayPaperData AchievementDic bIsVIP IsFirstGame Is_SecondGame Guide_Node fTodayStartTime "
              "nEndNum YuanGon_ID_List IsZhaomuTime Zhaomu_Time bIsDayShopOver Is_PaiQqian_Come_Back Is_PaiQian_Go_to "
              "Is_Unlock PaiQian_Time Is_Battle Battle_Time WorldTiem Go_To_List_One Go_To_List_Two Go_To_List_Three "
              "Go_To_Type Is_Add_Harvest Prestige_Number Coin_Add_Number Coid_Number Coin_Add CaiLiao_Add_Number "
              "CaiLiao_Number CaiLiao_Add ");
    EXPECT_EQ(stored["MarketCoin"], Constant(constant::kStartingCoins));
    // One stack for each row of the item table, also for goods of which there are none, such as
    // 1102 below.
    EXPECT_EQ(stored["WuPingDic"].size(), Data().mItem.Sheet1.size());
    EXPECT_EQ(stored["WuPingDic"]["1107"]["WuPingNumber"], Constant(constant::kStartingGoodsCount));
    EXPECT_EQ(stored["WuPingDic"]["1102"]["WuPingNumber"], 0);
    EXPECT_EQ(stored["mFaBuTypeList"].size(), 7u);
    EXPECT_TRUE(stored["DayPaperData"]["Decision"].is_null());
    EXPECT_EQ(stored["Coid_Number"][10], 120000);
    EXPECT_EQ(stored["CaiLiao_Number"][34], 15000);
    EXPECT_EQ(Prefs().GetString("LoginUserIDInfo"), "{}");
}

TEST_F(Save, StartingStaffAreSixOfFourKindsAlsoBesideCarriedOnes) {
    for (int run = 0; run < 20; ++run) {
        // Run 0 looks at the staff of the new game itself. The other runs start a new run with two
        // carried members, so eight people are expected instead of six.
        const StaffList carried = run == 0 ? StaffList() : Data().GetZhaoMuInfo(2, RecruitType::Guide_DunWei);
        if (run > 0) StartNewRun(carried);

        std::set<int> people;
        for (const auto& member : Market().CurrentHasYuanGongList) people.insert(member->ID);
        // The set drops repeated ids, so the size is right only if nobody was drawn twice and no
        // carried member was drawn again.
        EXPECT_EQ(people.size(), 6 + carried.size());
        // Six members over four kinds with no kind missing leave at most 3 for one of them: 3 + 1
        // + 1 + 1.
        for (int type = 4; type <= 7; ++type) EXPECT_THAT(StaffOfType(type), testing::AnyOf(1, 2, 3));
    }
}

TEST_F(Save, RoundTripsExactlyButForThePhase) {
    MarKetInfo& market = Market();
    market.WorldTiem = 12345;
    // 0.1 has no exact binary form, so this fails if the text carries too few digits to give the
    // same float back.
    market.Prestige_Number = 0.1f;
    market.dicStoryIntegral = {{"3", 2}, {"1", 2}, {"2", 0}};
    market.HuoJiaWupinDic = {{"10", MakeStack(1104, 2)}, {"2", MakeStack(1101, 1)}};
    // The same member object stands in two lists, and both have to come back with it.
    market.Go_To_List_Two = {market.CurrentHasYuanGongList[0]};
    // Taken before the phase changes. The text after the restart can only match if StartBattle,
    // set on the next line, does not come back from the save.
    const std::string expected = Saves().MarketJson();
    market.mChaoShiType = ChaoShiType::StartBattle;
    Buildings().PaiQianLevel = 2;
    Saves().Save_locality_Data();

    Restart(2);
    EXPECT_EQ(Saves().MarketJson(), expected);
    EXPECT_EQ(Buildings().PaiQianLevel, 2);
    EXPECT_FALSE(Saves().ReportDamage());
}

TEST_F(Save, AnIncompleteRecordIsCompleted) {
    const StaffRecruitData recruit = Data().mStaffRecruit.Sheet1[0];
    // Lists that are too short, null or of the wrong kind, and a null among the staff. None of
    // this counts as damage: the gaps are filled and the null member is dropped. The doubled
    // braces are fmt's way to write a single one.
    StartFrom(fmt::format(R"({{"CurrentDay": 4, "Is_Unlock": [true], "DailyShopEvent": null, "mFaBuTypeList": {{}},
                             "WuPingDic": {{"1101": {{"WuPingNumber": 3}}, "1102": null}},
                             "CurrentHasYuanGongList": [null, {{"ID": {}}}]}})",
                          recruit.Id));
    EXPECT_FALSE(Saves().ReportDamage());
    // The save holds one value; the other three come from a new game's defaults.
    EXPECT_THAT(Market().Is_Unlock, testing::ElementsAre(true, true, false, false));
    EXPECT_EQ(Market().mFaBuTypeList.size(), 7u);
    EXPECT_EQ(WarehouseCount(1101), 3);
    // The record gives only the number, so the price is taken from the item's row.
    EXPECT_EQ(Market().WuPingDic.at("1101")->Price, Data().ItemEntity.At(1101).Price);
    EXPECT_EQ(Market().WuPingDic.at("1102")->WuPingNumber, 0);
    ASSERT_EQ(Market().CurrentHasYuanGongList.size(), 1u);
    EXPECT_EQ(Market().CurrentHasYuanGongList[0]->Career, recruit.StaffCareer);
}

TEST_F(Save, AnUnreadableRecordIsBackedUpAndReportedOnce) {
    // Cut-off text, values of the wrong type or out of range, ids that no table has, and nulls
    // where a value was. The 77 coins are readable in many of them, yet must not be kept: a record
    // is taken whole or not at all.
    const std::string damaged[] = {
        R"({"MarketCoin": 77, "Curr)",
        R"({"MarketCoin": "77"})",
        R"({"MarketCoin": 77, "MarketLevel": 9999})",
        R"({"MarketCoin": 77, "CurrentDay": -3})",
        R"({"MarketCoin": 77, "CurrentHasYuanGongList": [{"ID": -5}]})",
        R"({"MarketCoin": 77, "WuPingDic": {"7": {"WuPingNumber": 1}}})",
        R"({"MarketCoin": 77, "HuoJiaWupinDic": {"left": {"WuPingID": 1101}}})",
        R"({"MarketCoin": 77, "AchievementDic": {"9999": 9999}})",
        R"({"MarketCoin": 77, "Is_PaiQian_Go_to": [false, true], "Go_To_Type": [0, 9999]})",
        "",
        // A value lost to null is no value to start afresh.
        R"({"MarketCoin": null})",
        R"({"MarketCoin": 77, "MarketCaiLiao": null})",
        R"({"MarketCoin": 77, "CurrentHasYuanGongList": null})",
        R"({"MarketCoin": 77, "HuoJiaWupinDic": null})",
        R"({"MarketCoin": 77, "IsFirstGame": null, "Guide_Node": [true, null, true, true, true]})",
        R"({"MarketCoin": 77, "WuPingDic": {"1101": {"WuPingNumber": null}}})",
        R"({"MarketCoin": 77, "DayPaperData": null})",
        // No rule takes a balance this far below zero, nor a lifetime's gains below it.
        R"({"MarketCoin": -2147483648})",
        R"({"MarketCoin": 77, "MarketCaiLiao": -2147483648})",
        R"({"MarketCoin": 77, "Coin_Add_Number": -1})",
    };
    for (int number = 1; const std::string& text : damaged) {
        SCOPED_TRACE(text);
        StartFrom(text);
        EXPECT_EQ(Market().MarketCoin, Constant(constant::kStartingCoins));
        EXPECT_TRUE(Saves().ReportDamage());
        // Backups pile up over the loop: the first goes to MarketInfo_Backup, the second to
        // MarketInfo_Backup2, and so on. The default "none" tells a missing backup from that of
        // the empty record, which is itself an empty text.
        EXPECT_EQ(Prefs().GetString("MarketInfo_Backup" + (number == 1 ? "" : KeyOf(number)), "none"), text);
        // No save is asked for in between, so the load alone must have settled the damage for the
        // next start to be quiet.
        Restart();
        EXPECT_FALSE(Saves().ReportDamage());
        ++number;
    }
}

TEST_F(Save, AChangeIsSeenHoweverItWasMadeWithoutWritingTheRecordsOut) {
    // Pointer and reference are taken before the first save, so no call tells the save of a change
    // made through them. Changed has to find it by looking at the values.
    const std::shared_ptr<YuanGongInfo> keptFromBefore = Market().CurrentHasYuanGongList.at(0);
    int& held = WarehouseStack(1101)->WuPingNumber;
    const std::pair<std::string_view, std::function<void()>> changes[] = {
        {"through a pointer kept from before the save", [&] { keptFromBefore->Level += 1; }},
        {"through a reference", [&] { held += 1; }},
        {"a dictionary's key", [] { Market().HuoJiaWuPingInfo["3"] = "1101"; }},
        {"the building record", [] { Buildings().PaiQianLevel = 2; }},
        {"a key for the next save", [] { Saves().WithNextSave("BattleRevive", 1); }},
    };
    for (const auto& [change, make] : changes) {
        SCOPED_TRACE(change);
        // Each change starts from a stored state. Without this save, Changed would still be true
        // from the change before.
        ASSERT_TRUE(Saves().Save_locality_Data());
        EXPECT_FALSE(Saves().Changed());
        make();
        EXPECT_TRUE(Saves().Changed());
    }

    std::vector<double> looks, texts;
    // An odd number of samples has a true middle one, and the median shrugs off a few slow runs.
    // Only the ratio of the two is tested, so the speed of the machine does not matter.
    for (int i = 0; i < 51; ++i) {
        looks.push_back(ProcessorSeconds([] { Saves().Changed(); }));
        texts.push_back(ProcessorSeconds([] { Saves().MarketJson(); }));
    }
    EXPECT_LT(Median(looks), Median(texts) / 4) << "a look must cost a small part of writing the main record out";
}

TEST_F(Save, AFailureIsAnnouncedOnceAndTheNextSavePointTriesAgain) {
    int notices = 0;
    Saves().SaveFailed.Add([&] { ++notices; });
    Market().CurrentDay = 9;
    {
        const FullDisk fullDisk;
        // Two failures in a row give one notice. The later save gets through with no new change to
        // prompt it, so the failed data must still count as unsaved.
        EXPECT_FALSE(Saves().Save_locality_Data());
        EXPECT_FALSE(Saves().Save_locality_Data());
    }
    EXPECT_TRUE(Saves().Save_locality_Data());
    EXPECT_EQ(notices, 1);
    Restart();
    EXPECT_EQ(Market().CurrentDay, 9);
}

TEST_F(Save, BalancesHaveNoFloorAndOnlyGainsCountForLife) {
    StartFrom(R"({"MarketCoin": 30, "Coin_Add_Number": 100, "MarketCaiLiao": 2147483600})");
    // 30 - 50 + 5 leaves -15, while the lifetime gains go from 100 to 105: spending does not lower
    // them.
    Saves().Set_Coin(-50);
    Saves().Set_Coin(5);
    // 2147483600 + 500 is more than an int holds, so the balance stops at the largest int instead
    // of wrapping round to a negative one.
    Saves().Set_CaiLiao(500);
    EXPECT_EQ(Market().MarketCoin, -15);
    EXPECT_EQ(Market().Coin_Add_Number, 105);
    EXPECT_EQ(Market().MarketCaiLiao, std::numeric_limits<int>::max());

    // A story option takes coins unasked, so a balance below zero is one that play can leave.
    Saves().Save_locality_Data();
    Restart();
    EXPECT_EQ(Market().MarketCoin, -15);
    EXPECT_FALSE(Saves().ReportDamage());
}

TEST_F(Save, TheNewRunIsStoredWholeWithItsCarryOver) {
    // Picks an achievement whose reward begins with 1001, the coins; the number after it is added
    // to the new run's start.
    const AchieveData achievement = *Data().mAchieve.First([](auto& row) { return row.Reward.starts_with("1001,"); });
    StartFrom(R"({"MarketCoin": 1234, "MarketCaiLiao": 57, "District": 4, "Ads_Number": 2, "Timestamp": 99,
                  "MarketLevel": 2, "YuanGon_ID_List": [42]})");
    Market().CurrentDay = 12;
    Market().AchievementDic[KeyOf(achievement.Id)] = achievement.Id;
    Buildings().PaiQianLevel = 2;
    Prefs().SetInt("BattleRevive", 1);
    const auto veteran = Market().CurrentHasYuanGongList[0];
    veteran->Level = 7;

    StartNewRun({veteran});
    // Restarts without a save call: StartNewRun has to have stored everything itself.
    Restart();

    const int reward = Util::ParseStringToIntList(achievement.Reward)[1];
    // On top of the starting coins come 246, a fifth of 1234 rounded down, and the achievement's
    // reward. The materials get 5, a tenth of 57 rounded down.
    EXPECT_EQ(Market().MarketCoin, Constant(constant::kStartingCoins) + 246 + reward);
    EXPECT_EQ(Market().MarketCaiLiao, Constant(constant::kStartingMaterials) + 5);
    // These three belong to the player and outlast the run; day, market level and buildings on the
    // next line begin again.
    EXPECT_EQ(std::tuple(Market().District, Market().Ads_Number, Market().Timestamp), std::tuple(4, 2, 99));
    EXPECT_EQ(std::tuple(Market().CurrentDay, Market().MarketLevel, Buildings().PaiQianLevel), std::tuple(0, 1, 1));
    EXPECT_TRUE(Market().Is_SecondGame && !Market().IsFirstGame);
    EXPECT_EQ(Market().AchievementDic.size(), 1u);
    EXPECT_EQ(Market().YuanGon_ID_List, std::vector{42});
    EXPECT_EQ(FindStaff(veteran->ID)->Level, 7);
    EXPECT_FALSE(Prefs().HasKey("BattleRevive"));
}

TEST_F(Save, TheOnlineSaveIsAdoptedOnTheFirstLoginOnly) {
    Saves().Login_Data(R"({"CurrentDay": 20})");
    Restart();
    // The restart shows that the first adoption was remembered in the save, so this later one is
    // passed over.
    Saves().Login_Data(R"({"CurrentDay": 30})");
    EXPECT_EQ(Market().CurrentDay, 20);
}

TEST_F(Save, AnUnreadableRecordLeavesTheOnlineSaveItsTurnEvenAfterASave) {
    const std::string damaged = R"({"CurrentDay": 50, "MarketCoin": "9000"})";
    for (const bool savedFirst : {false, true}) {
        SCOPED_TRACE(savedFirst);
        StartFrom(damaged);
        // Marks the first login as done. A sound local record would now win over the online one; a
        // damaged one must not.
        Saves().Save_Data_bool();
        Restart();
        // The second round stores the fresh game over the damage. That alone must not cost the
        // online save its turn.
        if (savedFirst) Saves().Save_locality_Data();
        Restart();
        Saves().Login_Data(R"({"CurrentDay": 50, "MarketCoin": 9000})");
        EXPECT_EQ(std::tuple(Market().CurrentDay, Market().MarketCoin), std::tuple(50, 9000));
        EXPECT_EQ(Prefs().GetString("MarketInfo_Backup"), damaged);
        Restart();
        Saves().Login_Data(R"({"CurrentDay": 1})");
        EXPECT_EQ(Market().CurrentDay, 50) << "from now on the local save wins";
    }

    StartFrom(damaged);
    Restart();
    // An empty answer from the login settles the matter: the save that follows makes the fresh
    // game the one to keep, and the online save offered later is ignored.
    Saves().Login_Data("");
    Saves().Save_locality_Data();
    Restart();
    Saves().Login_Data(R"({"CurrentDay": 50})");
    EXPECT_EQ(Market().CurrentDay, 0) << "with no online save, the fresh game has become the player's own";
}

TEST_F(Save, AnUnreadableOnlineSaveLeavesTheLocalOne) {
    for (const std::string online : {R"({"MarketLevel": -1})", R"({"CurrentDay": 40, "MarketCoin": null})"}) {
        SCOPED_TRACE(online);
        StartFrom(R"({"CurrentDay": 3})");
        // Clears what the first round left: its backup, which the check below would find, and the
        // login mark, with which Login_Data would pass over the online save.
        Prefs().DeleteKey("OnlineSave_Backup");
        Prefs().DeleteKey("Save_Data_bool");
        Saves().Login_Data(online);
        EXPECT_EQ(Market().CurrentDay, 3);
        EXPECT_EQ(Prefs().GetString("OnlineSave_Backup"), online);
    }
}

TEST_F(Save, ANewDayBringsItsExpeditionsHome) {
    StartFrom(R"({"MarketCoin": 0, "PaiQianIngInfoList": [{"OverDay": 1, "GetWuPingList": {"1001": 40, "1102": 3}},
                                                          {"OverDay": 5}]})");
    const auto traveller = Market().CurrentHasYuanGongList[0];
    // The expedition holds a copy of the member, as it does after a load. The return therefore has
    // to find the person on the staff list, or traveller would not change.
    Market().PaiQianIngInfoList[0]->PaiQianYuanGongList = {std::make_shared<YuanGongInfo>(*traveller)};
    std::string heard;
    ActionCallBack::Instance().UpdatePaiQianDay.Add([&] { heard += "back "; });
    ActionCallBack::Instance().UpdateCurrentDay.Add([&] { heard += "day "; });

    Saves().UpdateDay(1);
    EXPECT_EQ(Market().MarketCoin, 40);
    EXPECT_EQ(WarehouseCount(1102), 3);
    // Lists goods only: the 40 of item 1001 went to the coins and do not appear.
    EXPECT_THAT(Saves().dicPaiQianWupin, testing::ElementsAre(std::pair(1102, 3)));
    EXPECT_EQ(traveller->mYongGongStat, YuanGongStat::XiuXi);

    // The rest lasts one day. The expedition with OverDay 5 is still away, so the list keeps one
    // entry.
    Saves().UpdateDay(1);
    EXPECT_EQ(traveller->mYongGongStat, YuanGongStat::KongXian);
    EXPECT_EQ(Market().PaiQianIngInfoList.size(), 1u);
    // The return is announced before the day, and the second day, on which nobody comes home,
    // announces only itself.
    EXPECT_EQ(heard, "back day day ");
}

}  // namespace
