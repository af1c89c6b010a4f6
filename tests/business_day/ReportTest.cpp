/*
 * Runs the game through its screens and checks when the daily paper and the bonuses pay out. A
 * night's tally is booked into prestige and coins, and reading the paper again must not book it
 * twice. The share and video tests are about calendar days instead: they start a minute before
 * midnight and move the fixture's now, which the running game reads afresh as its wall clock.
 */
#include "business_day/DayTest.h"
#include "business_day/report/DailyPaperUp.h"
#include "core/tables/Constants.h"
#include "engine/platform/Desktop.h"
#include "support/FullDisk.h"
#include "support/NightLoopTest.h"

namespace {

// Constant n is worth n, so a sum tells which constants went into it.
void NumberThePrestigeConstants() {
    for (ConstantData& constant : Data().mConstantOne.Sheet1) {
        if (constant.Id >= 17 && constant.Id <= 142) constant.Value = ToText(constant.Id);
        if (constant.Id == 165) constant.Value = "100";
    }
}

class ReportTest : public DayTest {
protected:
    void OpenAtMinuteToMidnight() {
        PlayOptions options = Offline(PastTutorial());
        options.app.game.wallClock = [this] { return now; };
        Launch(options);
        LogIn();
    }

    // Adding eight hours gives 1,700,092,800, which is exactly 19,677 days of 86,400 seconds. In
    // UTC the same instant is 16:00, so a limit counted in UTC days would not reset here.
    static constexpr std::int64_t kMidnight = 1'700'064'000;  // in UTC+8
    std::int64_t now = kMidnight - 60;
};

TEST_F(ReportTest, BooksTheTallyOnceAndPaysOnAllPrestige) {
    OpenShop(R"("Prestige_Number": 100)", NumberThePrestigeConstants);
    MarKetInfo& market = Market();
    market.CurrentHasYuanGongList.resize(1);
    market.CurrentHasYuanGongList[0]->Career = Data().StaffCareerEntity.At(10120).Id;
    // The coin total stands exactly on its second mark, which earns both milestones, 39 and 40;
    // the material total is one short of its first and earns none.
    market.Coin_Add_Number = market.Coid_Number[1];
    market.CaiLiao_Add_Number = market.CaiLiao_Number[0] - 1;

    MainManager& tally = MainManager::Instance();
    for (const int monsterClass : {1, 3, 4}) tally.Monster_Prestige(monsterClass);
    tally.Dorp_Persting_Add(Data().mItem.First([](const auto& item) { return item.Type == 3 && item.Grade == 2; })->Id);

    play->Run("tap Btn_Paper\n expect 排名：99990\n tap DailyPaperUp/Btn_OK");
    EXPECT_FALSE(play->Shown("YuanGongZhaoMuPanel"));

    // Staff 20, milestones 39 and 40, kills 23 and 25, a book 34.
    const int coins = market.MarketCoin;
    BookTheNight();
    YingYe::instance->dayPaper->Open(ReportType::Booking);
    play->Run("expect 声望：281 (+181)\n expect 排名：99907\n tap DailyPaperUp/Btn_OK");
    // The pay follows the whole prestige, not the gain: 281 holds two full hundreds and 301 three,
    // while the gains of 181 and 20 would give 1 and 0.
    EXPECT_EQ(market.MarketCoin, coins + 2);
    EXPECT_TRUE(play->Shown("YuanGongZhaoMuPanel"));

    // The first booking used up the tally, so the second night adds only the 20 for staff.
    BookTheNight();
    YingYe::instance->dayPaper->Open(ReportType::Booking);
    play->Expect("声望：301 (+20)");
    EXPECT_EQ(market.MarketCoin, coins + 2 + 3);
}

using MorningReport = NightLoopTest;

TEST_F(MorningReport, BooksANightOnceHoweverOftenItIsRead) {
    EnterAtNightfall(R"("CurrentDay": 1, "MarketLevel": 50)");
    StartNight();
    play->Run("until BattleWin 600\n tap BattleWin/Btn_OK");
    const float booked = Market().Prestige_Number;
    EXPECT_GT(booked, 0);
    CloseReport();
    EXPECT_EQ(Market().Prestige_Number, booked);

    play->Run("tap Btn_Paper\n tap DailyPaperUp/Btn_OK\n relaunch\n tap BtnLogin\n tap Btn_Paper");
    EXPECT_EQ(Market().Prestige_Number, booked);
    EXPECT_FALSE(play->Shown("CoinRow"));
}

TEST_F(ReportTest, ADayWithoutItsOwnPaperKeepsTheLast) {
    OpenShop();
    const EventBiaoData& last = *EventsOfType(DayEventType::DailyPaper).back();
    for (const int day : {last.DayDelay, last.DayDelay + 1}) {
        Market().CurrentDay = day;
        play->Run("tap Btn_Paper\n tap DailyPaperUp/close");
        EXPECT_EQ(Market().DayPaperData.Id, last.Id);
    }
}

TEST_F(ReportTest, ReadingItAfterNightfallLeavesTheClockStopped) {
    OpenShop(R"("Battle_Time": 2)");
    play->Run("wait 10\n tap Btn_Paper\n tap DailyPaperUp/Btn_OK\n wait 5");
    EXPECT_EQ(Market().WorldTiem, 2);
}

TEST_F(ReportTest, TheFirstShareOfEachCalendarDayPays) {
    OpenAtMinuteToMidnight();
    const int coins = Market().MarketCoin;
    play->Run("tap Btn_Paper\n tap btnShare\n tap ItemHintPanel/close");
    EXPECT_THAT(Game::Current().Own<Desktop>().clipboard, testing::HasSubstr("到今日已经生存第0天\n存储声望0\n"));
    EXPECT_EQ(Market().Timestamp, 0);

    // The shares before and after the crash fall on the same day, so together they may leave just
    // one payment of 380.
    play->Crash();
    LogIn();
    play->Run("tap Btn_Paper\n tap btnShare");
    EXPECT_EQ(Market().MarketCoin, coins + 380);

    now = kMidnight;
    play->Tap("btnShare");
    EXPECT_EQ(Market().MarketCoin, coins + 760);
}

TEST_F(ReportTest, WhileNothingCanBeStoredAShareStillPaysOnceADay) {
    OpenAtMinuteToMidnight();
    const int coins = Market().MarketCoin;
    // Stays in force until the test ends, so the once-a-day limit has to hold without a stored
    // record of the first share.
    const FullDisk fullDisk;
    play->Tap("Btn_Paper");
    for (int share = 0; share < 2; ++share) {
        play->Tap("btnShare");
        if (play->Shown("ItemHintPanel")) play->Tap("ItemHintPanel/close");
    }
    EXPECT_EQ(Market().MarketCoin, coins + 380);
}

TEST_F(ReportTest, TheVideoBonusRunsOutAndRefillsAtMidnight) {
    OpenAtMinuteToMidnight();
    const int materials = Market().MarketCaiLiao, perDay = Constant(constant::kBonusesPerDay),
              bonus = Constant(constant::kBonusMaterials);
    for (int view = 0; view < perDay; ++view) play->Run("tap Btn_AddCoin\n tap BtnAd\n tap ItemHintPanel/close");
    now = kMidnight - 1;
    play->Run("tap Btn_AddCoin\n tap BtnAd\n expect 次数不够\n tap OKPanel/BtnCancel");
    EXPECT_EQ(Market().MarketCaiLiao, materials + perDay * bonus);

    now = kMidnight;
    play->Run("tap Btn_AddCoin\n tap BtnAd");
    // Ads_Number counts the views still left: midnight restores perDay, and the view just taken
    // uses one.
    EXPECT_EQ(Market().Ads_Number, perDay - 1);
}

}  // namespace
