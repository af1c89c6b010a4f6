/*
 * Plays the questions, the film and the choice of district that come before the first night, and
 * checks what each leaves in the save. Goods are compared as item counts: a snapshot from
 * Warehouse, plus the drops that WithDrops adds for the expected answers. Crashes and relaunches
 * between the steps show what is already saved at that point, and the online case checks the
 * request that reports the district.
 */
#include "core/audio/AudioManager.h"
#include "core/save/Warehouse.h"
#include "core/tables/Constants.h"
#include "core/tables/Lookups.h"
#include "engine/storage/Preferences.h"
#include "meta/OpeningTest.h"
#include "support/OnlineTest.h"

namespace {

using IntroductionTest = OpeningTest;
using Counts = std::map<int, int>;

Counts Warehouse() {
    Counts counts;
    for (const auto& [key, stack] : Market().WuPingDic) counts[stack->WuPingID] = stack->WuPingNumber;
    return counts;
}

// Answers count from 0, three to a question.
Counts WithDrops(Counts counts, std::initializer_list<int> answers) {
    for (const int answer : answers) {
        // Drops add to what is there, so two answers that give the same item sum up, and an item
        // not yet held starts from 0.
        for (const auto* entry : Data().GetDrops(Constant(constant::kAnswerDrops.At(answer))))
            counts[entry->ItemID] += entry->DropNum;
    }
    return counts;
}

TEST_F(IntroductionTest, EachQuestionPaysOnceHoweverOftenItIsAsked) {
    EnterIntroduction();
    const Counts start = Warehouse();
    AnswerQuestions();
    // AnswerQuestions taps buttons 1, 2 and 3, one for each question. An answer's index is three
    // times the question plus the button, both from 0, so these are 0, 3 + 1 = 4 and 6 + 2 = 8.
    EXPECT_EQ(Warehouse(), WithDrops(start, {0, 4, 8}));

    play->Run("relaunch\ntap BtnLogin\ntap Btn_Select_3");
    play->Crash();
    play->Run("tap BtnLogin\ntap Btn_Select_2\ntap Btn_Select_2\ntap Btn_Select_1");
    // The first question was answered with button 3 before the crash and with button 2 after it.
    // Only the later answer, index 1, may be in the stock.
    EXPECT_EQ(Warehouse(), WithDrops(start, {1, 4, 6}));
}

TEST_F(IntroductionTest, TheFilmCanBeSkippedAfterFiveSecondsAndLeavesTheTitleMusicItsVolume) {
    EnterIntroduction();
    AnswerQuestions();
    play->Run("tap Btn_Select_2\nwait 4.8");
    EXPECT_TRUE(play->Shown("VideoGirl"));
    EXPECT_FALSE(play->Shown("Btn_Skip"));
    EXPECT_FALSE(AudioManager::Instance->MainSources.IsPlaying());

    // Together with the 4.8 seconds above this makes 5.2, just past the moment when the film can
    // be skipped.
    play->Run("wait 0.4\ntap Btn_Skip\nuntil FirstGameView5 0\nrelaunch\nwait 1");
    EXPECT_GT(AudioManager::Instance->MainSources.Volume(), 0);
}

TEST_F(IntroductionTest, TheDistrictStartsTheFirstNightAndIsSavedAtOnce) {
    EnterIntroduction();
    AnswerQuestions();
    play->Run("tap Btn_Select_3\ntap Btn_4\nuntil Guide1001 1");
    EXPECT_TRUE(play->Shown("NightPanelUI"));

    play->Crash();
    play->Run("tap BtnLogin\nuntil Guide1001 1");
    // Btn_4 stands for district 3, as the buttons count from 1 and the districts from 0.
    EXPECT_EQ(Market().District, 3);
}

TEST_F(IntroductionTest, ALaterRunHoldsItsClockAndGoesStraightIntoTheNight) {
    EnterAtNightfall(R"("District": 4)");
    StartNight();
    Surrender();
    play->Run("tap BattleLose/Btn_OK\ntap OKPanel/BtnOK\nwait 20");
    EXPECT_EQ(Market().WorldTiem, 0);

    const Counts start = Warehouse();
    AnswerQuestions();
    EXPECT_EQ(Warehouse(), WithDrops(start, {0, 4, 8}));
    // The district is known from the run before, so no district button is tapped between this
    // answer and the night.
    play->Run("tap Btn_Select_1\nwait 1");
    EXPECT_TRUE(play->CanTap("Slot0"));
    EXPECT_FALSE(Clock::Paused());
    EXPECT_EQ(Market().District, 4);
}

using IntroductionOnlineTest = OnlineTest;

TEST_F(IntroductionOnlineTest, TheServerHearsOfTheDistrict) {
    config["account_url"] = server.Url("/user");
    server.Answer("SetArea", "{}");
    StartAndAgree();
    // The introduction is only played in a first game with no chapter done, so both are set before
    // the login.
    Market().IsFirstGame = true;
    Market().Guide_Node = {};
    for (const char* button : {"BtnLogin", "Btn_Select_3", "Btn_Select_3", "Btn_Select_3", "Btn_Select_3", "Btn_4"}) {
        TapAndWait(button);
    }
    ASSERT_EQ(server.Asked("SetArea").size(), 1u);
    EXPECT_THAT(server.Asked("SetArea")[0].body, testing::HasSubstr(R"("area":3)"));
}

}  // namespace
