/*
 * Checks which ending a run reaches, first on a hand-made table through FindEnding, then by losing
 * a real night. The played case asks AchieveManager for the expected id before the night and
 * follows it through the ending panel, the relaunch that pays the reward, and the achievement
 * list. A last pass over the loaded table makes sure that each row has a picture.
 */
#include "core/tables/DataManager.h"
#include "core/tables/Lookups.h"
#include "core/util/Util.h"
#include "engine/base/Format.h"
#include "engine/widgets/Image.h"
#include "meta/achievements/AchieveManager.h"
#include "support/NightLoopTest.h"

using EndingsTest = NightLoopTest;

TEST_F(EndingsTest, TheFirstRowThatMatchesAndIsNewIsReached) {
    const AchieveData endings[] = {{.Id = 1, .Type = 1, .Condition = "10,20"},
                                   {.Id = 2, .Type = 1, .Condition = "20,30"},
                                   {.Id = 3, .Type = 2, .Condition = "1"},
                                   {.Id = 4, .Type = 2, .Condition = "2"},
                                   {.Id = 5, .Type = 9, .Condition = "0,99"}};
    // Both ends of a day range count: days 10 and 20 reach row 1, and day 20 reaches row 2 once
    // row 1 is recorded. The story rows need day 50 and the highest score; a tie of 3 and 3 goes
    // to row 3, and a score of -1 reaches nothing. Row 5 is not reached, although 0,99 would cover
    // each of these days.
    const struct {
        int day;
        Dictionary<int> story;
        int recorded, reached;
    } cases[] = {
        {9, {}, 0, 0},
        {10, {}, 0, 1},
        {20, {}, 0, 1},
        {20, {}, 1, 2},
        {15, {}, 1, 0},
        {31, {}, 0, 0},
        {49, {{"1", 3}}, 0, 0},
        {50, {{"1", 3}, {"2", 3}}, 0, 3},
        {50, {{"1", 3}, {"2", 4}}, 0, 4},
        {50, {{"1", 3}}, 3, 0},
        {50, {{"1", -1}}, 0, 0},
        {50, {}, 0, 0},
    };
    Launch();
    for (const auto& each : cases) {
        MarKetInfo market;
        market.CurrentDay = each.day;
        market.dicStoryIntegral = each.story;
        if (each.recorded) market.AchievementDic[KeyOf(each.recorded)] = each.recorded;
        EXPECT_EQ(FindEnding(endings, market), each.reached) << "case " << &each - cases;
    }
}

TEST_F(EndingsTest, AnEndingIsShownOnceListedAndPaidInTheNextRun) {
    EnterAtNightfall(R"("CurrentDay": 1, "MarketCoin": 0, "MarketCaiLiao": 0)");
    const AchieveData ending = Data().AchieveEntity.At(AchieveManager::Instance().Is_Appear_Ending());
    StartNight();
    LoseNight();
    play->Tap("Btn_Surrender");
    play->Expect(TextOf(ending.Name));
    play->Tap("mGameEnding/Btn_Close");
    play->Tap("BattleLose/Btn_OK");
    play->Tap("OKPanel/BtnOK");

    play->Relaunch();
    const std::vector<int> reward = Util::ParseStringToIntList(ending.Reward);
    const MarKetInfo fresh;
    // The reward is an item id followed by an amount. A default MarKetInfo holds the starting
    // sums, so the difference is what was paid.
    EXPECT_EQ(reward[0] == ItemId::kCoins ? Market().MarketCoin - fresh.MarketCoin
                                          : Market().MarketCaiLiao - fresh.MarketCaiLiao,
              reward[1]);
    play->Tap("BtnArchievements");
    EXPECT_EQ(Screen::Matching("AchievementsItem").size(), Data().mAchieve.Sheet1.size());
    EXPECT_EQ(Screen::Matching("Txt_Complete").size(), 1u);

    EnterAtNightfall(Format(R"("CurrentDay": 1, "AchievementDic": {"{0}": {0}})", ending.Id));
    StartNight();
    LoseNight();
    play->Tap("Btn_Surrender");
    // The ending is already recorded, so the same loss goes straight to the ordinary panel.
    EXPECT_FALSE(play->Shown("mGameEnding"));
    EXPECT_TRUE(play->Shown("BattleLose"));
}

TEST_F(EndingsTest, EveryEndingHasItsPlate) {
    Launch();
    Image& image = Game::Current().Root().AddChild("Plate").Add<Image>();
    for (const AchieveData& ending : Data().mAchieve.Sheet1) {
        EXPECT_TRUE(image.SetPicture(Format("Art/Endings/{0}", ending.Id))) << ending.Id;
    }
}
