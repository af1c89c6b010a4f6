/*
 * Plays the tutorial page by page and checks that it reaches free play from whatever state the
 * player has brought about. EnterTutorial sets how many chapters are done, PlayTo presses pages
 * and plays between them until the given page is up or the tutorial ends, and pagesSeen records
 * the pages that PlayTo pressed. The cases differ in what they change in between: staff, goods, a
 * team already sent, a lost night, a crash or a relaunch.
 */
#include "meta/OpeningTest.h"
#include "meta/tutorial/GuideUi.h"
#include "night_defence/roster/NightManager.h"
#include "staff/expeditions/DispatchManager.h"

namespace {

using TutorialTest = OpeningTest;

// Lists the attack kinds in the order in which the grid's container yields its slots; the tests
// compare that order too.
std::vector<EM_AtkType> KindsOnGrid() {
    std::vector<EM_AtkType> kinds;
    for (const auto& [slot, member] : NightManager::Instance().BattleYuanGong) kinds.push_back(member->atkType);
    return kinds;
}

TEST_F(TutorialTest, EveryPageDoesWhatItsControlDoes) {
    EnterTutorial(1);
    PlayTo(1010);
    EXPECT_THAT(KindsOnGrid(), testing::ElementsAre(EM_AtkType::gong, EM_AtkType::pao, EM_AtkType::dao));
    PressPage();
    play->Until("BuffChoicePanel", 2);

    PlayTo(2003);
    // Remembers the goods on shelf 3 before the shelf pages, to show afterwards that they were
    // really changed.
    const int shelved = Market().HuoJiaWupinDic.at("3")->WuPingID;
    PlayTo();
    EXPECT_NE(Market().HuoJiaWupinDic.at("3")->WuPingID, shelved);
    EXPECT_EQ(DispatchManager::Instance().Go_To_List(1).size(), 2);
    const auto trained = [](const auto& member) { return member->atkType == EM_AtkType::dao && member->Level == 2; };
    EXPECT_EQ(std::ranges::count_if(Market().CurrentHasYuanGongList, trained), 1);
    ExpectFreePlay();
    // Nothing may be left under the guide's node, or a finished chapter could still show a page.
    EXPECT_TRUE(GuideUi::Instance->GetNode().Children().empty()) << "no chapter will show a page again";

    // A crash right after the last page shows that the end of the tutorial is already saved.
    play->Crash();
    play->Run("tap BtnLogin\nwait 1");
    ExpectFreePlay();
}

// The hand points from the side where it hides no words, and the cashier's words stand clear of the archer just placed.
TEST_F(TutorialTest, NeitherTheHandNorTheWordsHideWhatThePageIsAbout) {
    const auto apart = [](const Rect& one, const Rect& other) { return one.Within(other).Empty(); };
    EnterTutorial(1);
    PlayTo(1006);
    const Rect archer = NightManager::Instance().Defenders().at(0)->GetNode().Parent()->CanvasRect();
    EXPECT_TRUE(apart(play->Get("mGuideUi/Veil/Battle").CanvasRect(), archer));

    PlayTo(2003);
    const Rect hand = play->Get("Light/Hand").Child(0).CanvasRect();
    EXPECT_TRUE(apart(hand, play->Get("\"一个货架最多放100件，换下的商品退回仓库\"").CanvasRect()));
    // Cutting the hand to the canvas must leave it unchanged; any part outside would make the
    // result smaller.
    EXPECT_TRUE(Rect::Canvas().Within(hand) == hand) << "the hand stays on the screen";
}

TEST_F(TutorialTest, StoryPagesAddAPlateEachAndHoldTheNight) {
    EnterTutorial(1);
    for (int plates = 1; plates <= 3; ++plates) {
        play->Step();
        // The button is locked while the plate is new, and PressPage needs it as the only control
        // on offer.
        EXPECT_FALSE(play->CanTap("Btn_Next"));
        play->Wait(10);
        EXPECT_TRUE(play->Shown("Txt_Story_Content" + std::to_string(plates)));
        EXPECT_FALSE(play->Shown("Txt_Story_Content" + std::to_string(plates + 1)));
        // More than ten seconds pass at each plate, yet the night's clock has not started.
        EXPECT_EQ(Market().WorldTiem, 0);
        PressPage();
    }
}

TEST_F(TutorialTest, WhatThePlayerPlacesBetweenPagesIsRespected) {
    EnterTutorial(1);
    PlayTo(1005);
    PressPage();
    // Places one pao by hand, ahead of the pages that would ask for it, and stops at the first
    // match.
    for (BattleIconItem* icon : NightManager::Instance().Temp_List) {
        if (icon->_info->atkType != EM_AtkType::pao) continue;
        play->Tap(icon->GetNode());
        break;
    }
    // The very slot that the guard's page points at.
    play->Tap("Slot" + std::to_string(Data().GuideEntity.At(1009).Number));

    PlayTo(1010);
    // The pages for a defender that already stands are passed over, and the guard still finds a
    // place although its slot is taken.
    EXPECT_FALSE(pagesSeen.contains(1006) || pagesSeen.contains(1007));
    EXPECT_THAT(KindsOnGrid(), testing::ElementsAre(EM_AtkType::gong, EM_AtkType::pao, EM_AtkType::dao));
}

TEST_F(TutorialTest, PassesWithoutStaffGoodsOrCoins) {
    EnterTutorial(1);
    // With each member set to collect there is nobody to put on the grid, so the pages about
    // placing are left out.
    for (const auto& member : Market().CurrentHasYuanGongList) member->atkType = EM_AtkType::collect;
    PlayTo(2001);
    EXPECT_FALSE(pagesSeen.contains(1004) || pagesSeen.contains(1005));

    // The stacks stay in the dictionary with a count of 0, so the tutorial has to look at the
    // number and not just at the entry.
    for (const auto& [key, stack] : Market().WuPingDic) stack->WuPingNumber = 0;
    Market().MarketCoin = 0;
    PlayTo();
    EXPECT_FALSE(pagesSeen.contains(2002) || pagesSeen.contains(4002));
    ExpectFreePlay();
}

TEST_F(TutorialTest, PassesWithTheTeamAlreadyOut) {
    EnterTutorial(3);
    DispatchManager& teams = DispatchManager::Instance();
    ASSERT_TRUE(teams.Deploy());
    // The exchange hands the chosen team over and leaves Temp_List empty, so the members are not
    // also still being chosen.
    teams.Send(1, std::exchange(teams.Temp_List, {}), 1, 60);
    PlayTo();
    // The chapter opens with 3001, then leaves out 3002 and 3003, as the team is already away.
    EXPECT_THAT(pagesSeen, testing::ElementsAre(3001, 4001, 4002, 4003));
    ExpectFreePlay();
}

TEST_F(TutorialTest, WaitsForAWindowThatARefusedStepLeftOpen) {
    EnterTutorial(3, R"("Is_Battle": true)");
    PlayTo(3003);
    PressPage();
    play->Wait(1);
    EXPECT_EQ(Page(), 0);
    // PlayTo does not close this window by itself, so without the tap it would only wait until its
    // turns ran out.
    play->Tap("DispatchView/Btn_Close");
    PlayTo();
    ExpectFreePlay();
}

TEST_F(TutorialTest, AReviveInTheFirstNightLeadsOnToTheShelves) {
    EnterTutorial(1);
    PlayTo(1005);
    PressPage();
    LoseNight();
    // The night was lost, but the revive keeps the run, so the tutorial goes on to the second
    // chapter as after a win.
    play->Run("wait 2\ntap Btn_Revive");
    PlayTo();
    EXPECT_TRUE(pagesSeen.contains(2001));
    ExpectFreePlay();
}

TEST_F(TutorialTest, LosingTheFirstNightLeadsToARunWithoutIt) {
    EnterTutorial(1);
    PlayTo(1005);
    PressPage();
    Surrender();
    play->Run("tap BattleLose/Btn_OK\ntap OKPanel/BtnOK");
    // The lost run is followed by the questions again, and their goods lead into a night without
    // pages.
    AnswerQuestions();
    play->Tap("Btn_Select_1");
    WinNight();
    play->Tap("BattleWin/Btn_OK");
    CloseReport();
    ExpectFreePlay();
}

class TutorialRelaunchTest : public OpeningTest, public testing::WithParamInterface<int> {};

TEST_P(TutorialRelaunchTest, ReopensTheChapterAndStillFinishes) {
    EnterTutorial(1);
    PlayTo(GetParam());
    play->Run("relaunch\ntap BtnLogin\nwait 0.1");
    // A relaunch goes back to the first page of the chapter. Whole-number division finds it: 3003
    // / 1000 = 3, and 3 * 1000 + 1 = 3001.
    EXPECT_EQ(Page(), GetParam() / 1000 * 1000 + 1);
    PlayTo();
    ExpectFreePlay();
}

INSTANTIATE_TEST_SUITE_P(AtEveryPage, TutorialRelaunchTest,
                         testing::Values(1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 2001, 2002, 2003,
                                         3001, 3002, 3003, 4001, 4002, 4003),
                         testing::PrintToStringParamName());

}  // namespace
