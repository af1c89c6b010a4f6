/*
 * Covers what happens between the end of a night and the next morning: ageing of commissions,
 * drops and rewards, the revive, the defeat screen, and what a kill of the game must find in
 * storage. The tests enter at nightfall, start a night, end it by victory, defeat or surrender,
 * and press the button that closes it. Where storage matters they crash the game afterwards, so
 * that the values they compare come from the save and not from memory. The last test repeats the
 * whole loop for ten days.
 */
#include "business_day/MainManager.h"
#include "core/save/DataProcess.h"
#include "core/save/Warehouse.h"
#include "core/tables/Constants.h"
#include "core/tables/DataManager.h"
#include "core/tables/Lookups.h"
#include "engine/scene/Clock.h"
#include "night_defence/buffs/BuffManager.h"
#include "night_defence/night_end/NightEnd.h"
#include "night_defence/roster/NightManager.h"
#include "night_defence/screen/NightPanelUI.h"
#include "support/FullDisk.h"
#include "support/NightLoopTest.h"

namespace {

using NightEndTest = NightLoopTest;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

int SomeShelfGoods() {
    // Dereferenced at once, so the item table must hold at least one row of this type.
    return Data().mItem.First([](const ItemData& row) { return row.Type == GoodsType::kShelfGoods; })->Id;
}

std::vector<int> ChosenIds() {
    std::vector<int> ids;
    for (const auto& icon : NightManager::Instance().Battle_Next_List) ids.push_back(icon->_info->ID);
    return ids;
}

}  // namespace

TEST_F(NightEndTest, MorningAgesCommissionsAndSetsTheNextNightfall) {
    Launch();
    MarKetInfo market;
    market.CurrentDay = 1;
    market.WorldTiem = 500;
    market.Is_Battle = market.bIsDayShopOver = true;
    market.DailyShopEvent = std::make_shared<WeiTuo>();
    // Two commissions end on the same morning, so the removal has to cope with more than one; the
    // third goes from 2 days to 1 and stays.
    for (const auto& [key, days] : {std::pair{"a", 1}, {"b", 1}, {"c", 2}}) {
        market.WeiTuoList[key] = std::make_shared<WeiTuo>(WeiTuo{.Time = days});
    }

    AdvanceToMorning(market);
    EXPECT_EQ(market.Battle_Time, 500 + Constant(constant::kEarlyDaySeconds));
    EXPECT_EQ(market.fTodayStartTime, 500);
    EXPECT_FALSE(market.Is_Battle || market.bIsDayShopOver || market.DailyShopEvent);
    ASSERT_EQ(market.WeiTuoList.size(), 1u);
    EXPECT_EQ(market.WeiTuoList.at("c")->Time, 1);

    AdvanceToMorning(market);
    EXPECT_EQ(market.CurrentDay, 3);
    // The second morning uses the other day length, so the early one no longer applies on day 3.
    EXPECT_EQ(market.Battle_Time, 500 + Constant(constant::kDaySeconds));
}

TEST_F(NightEndTest, ADropRowDrawsItsCountAndTheStoryBonusAddsOneToEachDraw) {
    Enter();
    const int dropId = Data().MonsterEntity.At(3).Drop;
    // The field is text that begins with the number of draws; stoi reads up to the first character
    // that is not part of a number.
    const int draws = std::stoi(Data().DropEntity.At(dropId).DropType1);
    for (DropConfigData& row : Data().mDropConfig.Sheet1) row.DropNum = 2;
    BattleDropManager& drops = BattleDropManager::Instance();
    // A chance of -1 cannot succeed and one of 100 has to. With four draws, for example, the
    // totals would be 4 * 2 = 8 and 4 * 3 = 12.
    for (const auto& [chance, each] : {std::pair{-1.f, 2}, {100.f, 3}}) {
        BuffManager::Instance->fMonsterDropItemPerAdd = BuffManager::Instance->fMonsterDropMaterialPerAdd = chance;
        drops.Drop_Dic.clear();
        drops.Monster_Drop(dropId);
        drops.Drop_Group_ID(2001);
        int total = 0;
        for (const auto& [item, count] : drops.Drop_Dic) total += count;
        EXPECT_EQ(total, draws * each);
    }
}

TEST_F(NightEndTest, EveryWayOfSurvivingPaysThatNightAndSaves) {
    // The strings are copied into std::string so that the comparisons with == below compare text
    // and not pointers.
    for (const std::string button : {"BattleWin/Btn_OK", "Btn_Ads_OK", "Btn_Revive"}) {
        SCOPED_TRACE(button);
        EnterAtNightfall();
        StartNight();
        const int goods = SomeShelfGoods();
        const int factor = button == "Btn_Ads_OK" ? Constant(constant::kVideoVictoryFactor) : 1;
        // The expected totals are taken before the button is pressed. The factor applies to the
        // dropped goods and to the sum of dropped materials and level reward; for the other two
        // buttons it is 1.
        const int stock = WarehouseCount(goods) + 3 * factor;
        const int materials = Market().MarketCaiLiao + (7 + Data().LevelEntity.At(1).RewardMaterial) * factor;
        BattleDropManager::Instance().Drop_Dic = {{goods, 3}, {ItemId::kMaterials, 7}};
        button == "Btn_Revive" ? LoseNight() : NightPanelUI::Instance->Open_BattleWin();

        play->Tap(button);
        EXPECT_TRUE(BattleDropManager::Instance().Drop_Dic.empty());
        // Throws away whatever was not stored, so the checks that follow read what the button had
        // saved.
        play->Crash();
        EXPECT_EQ(Market().CurrentDay, 2);
        EXPECT_EQ(WarehouseCount(goods), stock);
        EXPECT_EQ(Market().MarketCaiLiao, materials);
    }
}

// What the report after a night shows as booked, the night's prestige and the coins that all prestige pays, is in the
// morning's save already: a kill before the next save point must not keep the morning without them.
TEST_F(NightEndTest, TheReportsPrestigeAndCoinsAreStoredWithTheMorning) {
    for (const std::string button : {"BattleWin/Btn_OK", "Btn_Revive"}) {
        SCOPED_TRACE(button);
        EnterAtNightfall(R"("CurrentDay": 1, "Prestige_Number": 4000)");
        StartNight();
        const float before = Market().Prestige_Number;
        MainManager::Instance().Monstrer_Death = 100;
        button == "Btn_Revive" ? LoseNight() : NightPanelUI::Instance->Open_BattleWin();
        play->Tap(button);
        play->Until("DailyPaperUp");
        const float prestige = Market().Prestige_Number;
        const int coins = Market().MarketCoin;
        // Makes sure that the night's 100 were booked at all; otherwise the comparison after the
        // crash could pass on unchanged values.
        ASSERT_GE(prestige, before + 100);
        play->Crash();
        EXPECT_EQ(Market().Prestige_Number, prestige);
        EXPECT_EQ(Market().MarketCoin, coins);
    }
}

TEST_F(NightEndTest, TheSpentReviveIsStoredWithTheNightItSaved) {
    EnterAtNightfall();
    StartNight();
    LoseNight();
    // Storage as a kill would find it: the night's materials are paid halfway through the press.
    std::vector<std::pair<bool, int>> stored;
    const auto look = [&stored] {
        // Pairs the stored mark of the spent revive with the stored day, not with the values in
        // memory.
        stored.emplace_back(Game::Current().Prefs().HasKey(kReviveUsedKey),
                            DataProcess::GetJson<MarKetInfo>("MarketInfo").value().CurrentDay);
    };
    Saves().BalancesChanged.Add(look);
    play->Tap("Btn_Revive");
    look();
    // One look is made after the press, so a second entry proves that at least one happened during
    // it.
    ASSERT_GE(stored.size(), 2u);
    // The two must change together. A spent revive still on day 1 would cost the player the night,
    // and day 2 without the mark would give the revive away for free.
    for (const auto& [spent, day] : stored) EXPECT_EQ(spent, day == 2);
    EXPECT_TRUE(stored.back().first);
}

TEST_F(NightEndTest, TheReviveComesOncePerRunAlsoWhileNothingCanBeStored) {
    EnterAtNightfall();
    // Created only after entering, so that the run itself could start normally, and in force until
    // the test ends. The spent revive then has to be remembered without storage.
    const FullDisk fullDisk;
    StartNight();
    LoseNight();
    play->Tap("Btn_Revive");
    CloseReport();
    PlayUntilNightfall();
    StartNight();
    LoseNight();
    EXPECT_FALSE(play->Shown("BattleRevive"));
}

TEST_F(NightEndTest, TheDefeatScreenTakesOneMemberAndASecondAfterTheVideo) {
    EnterAtNightfall();
    // A copy, because the next run replaces the market's list and the old members are needed for
    // comparison.
    const StaffList staff = Market().CurrentHasYuanGongList;
    // An unusual level marks this member, so that the end of the test can tell whether the level
    // was carried over.
    staff[2]->Level = 9;
    StartNight();
    BattleDropManager::Instance().Drop_Dic[SomeShelfGoods()] = 5;
    Surrender();
    const auto offer = [&](size_t index) { play->Tap(play->Get("BattleLose/Content").Child(index)); };

    offer(0);
    // The only place is taken, so this tap must change nothing until the video opens a second one.
    offer(1);
    EXPECT_THAT(ChosenIds(), ElementsAre(staff[0]->ID));
    play->Tap("Ads_Parent");
    offer(1);
    offer(2);
    EXPECT_THAT(ChosenIds(), ElementsAre(staff[0]->ID, staff[1]->ID));
    // Tapping a filled place empties it again. The next tap is on a member who is already chosen
    // and must not count twice; the one after it fills the gap.
    play->Tap(play->Get("FirstPlace").Child(0));
    offer(1);
    EXPECT_THAT(ChosenIds(), ElementsAre(staff[1]->ID));
    offer(2);
    EXPECT_THAT(ChosenIds(), UnorderedElementsAre(staff[1]->ID, staff[2]->ID));

    play->Tap("BattleLose/Btn_OK");
    EXPECT_TRUE(BattleDropManager::Instance().Drop_Dic.empty());
    const StaffList& next = Market().CurrentHasYuanGongList;
    ASSERT_EQ(next.size(), 8u);
    EXPECT_EQ(next[0]->ID, staff[1]->ID);
    EXPECT_EQ(next[1]->Level, 9);
}

// With a smallest roster of 0 the last member may be dismissed: the staff window, a night with nobody to place, and
// the defeat screen with nobody to carry over cope, and the next run starts with new staff.
TEST_F(NightEndTest, ARunCanGoOnWithNobodyLeft) {
    EnterAtNightfall();
    for (ConstantData& row : Data().mConstantOne.Sheet1) {
        if (row.Id == constant::kSmallestRoster.first) row.Value = "0";
    }
    play->Tap("Btn_GuanLi");
    while (!Market().CurrentHasYuanGongList.empty()) play->Run("tap Roster/Content/0\ntap btnJieGu\ntap BtnOK");
    play->Expect("员工(0/");
    play->Expect("这里没有人");
    play->Tap("btnClose");

    StartNight();
    play->Expect("出战人员：0/");
    Surrender();
    EXPECT_EQ(play->Get("BattleLose/Content").Children().size(), 0u);
    play->Tap("BattleLose/Btn_OK");
    // With nobody chosen the button asks first, and the next run starts after the answer.
    play->Expect("是否不带角色进入下周目");
    play->Tap("OKPanel/BtnOK");
    EXPECT_FALSE(Market().CurrentHasYuanGongList.empty());
}

TEST_F(NightEndTest, TenDaysAndNightsInARow) {
    Enter(R"("CurrentDay": 1, "MarketLevel": 50)");
    for (int day = 1; day <= 10; ++day) {
        SCOPED_TRACE(day);
        ASSERT_EQ(Market().CurrentDay, day);
        PlayUntilNightfall();
        StartNight();
        for (const char* slot : {"Slot6", "Slot7", "Slot8"}) {
            // The first icon is tapped all three times, because a placed member leaves the list
            // and the next one moves up.
            play->Tap(NightPanelUI::Instance->Content->Child(0));
            play->Tap(slot);
        }
        // The defenders get their turn before the gun settles it.
        play->Wait(20);
        WinNight();
        // Odd days take the plain reward and even days the one for a video, so both ways out are
        // followed by a further day.
        play->Tap(day % 2 ? "BattleWin/Btn_OK" : "Btn_Ads_OK");
        CloseReport();
        // A pause left behind by one of the closed panels would hold up the next day.
        EXPECT_FALSE(Clock::Paused());
    }
}
