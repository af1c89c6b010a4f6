/*
 * Plays expeditions through the real interface, from picking a team to collecting its haul, and
 * compares screens with the saved market state. A trip is a moment of arrival in PaiQian_Time,
 * measured on the world clock, so the helpers finish a trip by moving that moment instead of
 * waiting for it. Teams count from 1, while roster places count from 0. Several tests relaunch or
 * crash the game midway, because a trip and its reward have to survive both.
 */
#include "business_day/MainView.h"
#include "core/events/EventManager.h"
#include "core/tables/Constants.h"
#include "staff/StaffTest.h"
#include "staff/expeditions/Destinations.h"
#include "staff/expeditions/DispatchManager.h"
#include "staff/expeditions/DropManager.h"

namespace {

using testing::ElementsAre;

// Id of a text in the tables; other refusals here are compared with literal wording.
constexpr int kTooFewIdleStaff = 10250;

class Expedition : public StaffTest {
protected:
    // The later a member stands on the roster, the better they collect: 10, 20 ... 60.
    void SetUp() override {
        // The base class has to run first, since the loop below changes the roster it leaves
        // behind.
        StaffTest::SetUp();
        for (int collection = 0; const auto& member : Roster()) member->CollectionEfficiency = collection += 10;
    }

    static std::string Team(int team) { return Format("Btn_PaiQian0{0}", team); }

    // Gives roster positions, not staff IDs, in ascending order, so expectations must list them
    // that way too.
    static std::vector<int> Away() {
        std::vector<int> places;
        for (int i = 0; i < std::ssize(Roster()); ++i) {
            if (Member(i).mYongGongStat == YuanGongStat::PaiQianZhong) places.push_back(i);
        }
        return places;
    }

    // Writing the level by hand notifies nobody; the event makes the listeners react as they would
    // to a real upgrade.
    static void RaiseShopTo(int level) {
        Market().MarketLevel = level;
        EventManager::Instance().TriggerEvent(EventClass::ChaoshiUp);
    }

    // Btn_Deploy fills the team with the two best collectors who are idle and healthy, so which
    // members leave depends on who is already away.
    void SendBest(int team) {
        play->Tap(Team(team));
        play->Run("tap Btn_Deploy\ntap DispatchView/Btn_Go");
    }

    // Arrival is set to the present moment, and the wait of just over a second gives the running
    // game time to notice it.
    void BringHome(int team) {
        Market().PaiQian_Time[team] = Market().WorldTiem;
        play->Wait(1.1f);
    }

    static int GoodsInWarehouse() {
        int count = 0;
        for (const auto& [key, stack] : Market().WuPingDic) count += stack->WuPingNumber;
        return count;
    }
};

TEST_F(Expedition, ATeamPickedByHandTravelsAcrossARelaunchAndIsSentAgain) {
    Buildings().PaiQianLevel = 5;
    const float cut = BuildingRow(BuildingId::kDispatch, 5).DispatchSpeed;
    ASSERT_GT(cut, 0);
    // Members 0 and 1 take both seats, so the first tap on 2 finds no room. Emptying seat 0 frees
    // one, and the second tap puts 2 beside 1: 20 + 30 makes the 50 expected below.
    play->Run(R"(tap Btn_PaiQian01
                 tap Toggle_Qutfit
                 tap Btn_One
                 tap DispatchSelect_View/Content/0
                 tap DispatchSelect_View/Content/1
                 tap DispatchSelect_View/Content/2
                 tap Btn_DuiWuList/First/Seat/0
                 tap DispatchSelect_View/Content/2
                 tap DispatchSelect_View/Btn_Sure)");
    EXPECT_TRUE(Reads("Txt_TemaNum", "50"));
    // Worked out before the tap on Btn_Go, from the clock as it stands at departure. The building
    // shortens the trip by a percentage: a cut of 10 would leave 0.9 of the distance.
    const float arrival = Market().WorldTiem + (1 - cut / 100) * Distance(3);
    play->Run("tap DispatchView/Btn_Go\nrelaunch\ntap BtnLogin");
    EXPECT_EQ(Market().PaiQian_Time[1], arrival);
    EXPECT_THAT(Away(), ElementsAre(1, 2));
    ExpectRefusal(Team(1), "队伍已经派遣出去，还未回归");

    BringHome(1);
    EXPECT_THAT(Away(), testing::IsEmpty());
    play->Run("relaunch\ntap BtnLogin\ntap Btn_PaiQian01");
    play->Expect(DestinationName(3));
    // The expected time is the plain distance here, without the cut applied to the first trip.
    const float secondArrival = Market().WorldTiem + Distance(3);
    play->Tap("Btn_Again");

    CrashAndReturn();
    EXPECT_EQ(Market().PaiQian_Time[1], secondArrival);
    EXPECT_EQ(Market().Go_To_Type[1], 3);
    EXPECT_THAT(Away(), ElementsAre(1, 2));
}

TEST_F(Expedition, ThreeTeamsUnlockInTurnAndTravelAtOnce) {
    RaiseShopTo(9);
    ExpectRefusal(Team(2), "队伍还没解锁");
    RaiseShopTo(10);
    ExpectRefusal(Team(3), "队伍还没解锁");
    SendBest(1);
    SendBest(2);
    // The first team took places 4 and 5, the best pair; the second got the next best, 2 and 3.
    EXPECT_THAT(Away(), ElementsAre(2, 3, 4, 5));
    RaiseShopTo(15);
    SendBest(3);
    EXPECT_EQ(Away().size(), 6u);

    BringHome(2);
    // Level 16 unlocks no further team here; it fires the upgrade event while one team has arrived
    // and another is still travelling.
    RaiseShopTo(16);
    EXPECT_THAT(Away(), ElementsAre(0, 1, 4, 5));
    EXPECT_TRUE(Reads(Team(1), "派遣中"));
    EXPECT_TRUE(Reads(Team(2), "已到达\n点击获取")) << "an upgrade must not wipe the label";
}

TEST_F(Expedition, TheInjuredAreNeitherDeployedNorPicked) {
    Member(5).em_healType = EM_HealType::hert;
    play->Run("tap Btn_PaiQian01\ntap Btn_One\ntap DispatchSelect_View/Content/5");
    EXPECT_THAT(DispatchManager::Instance().Temp_List, testing::IsEmpty());
    play->Run("tap DispatchSelect_View/Btn_Close\ntap Btn_Deploy");
    // Place 5 is the best collector but injured, so the choice falls on 4 and 3, the better one
    // first.
    EXPECT_THAT(DispatchManager::Instance().Temp_List, ElementsAre(Roster()[4], Roster()[3]));

    for (size_t i = 1; i < Roster().size(); ++i) Member(i).em_healType = EM_HealType::hert;
    ExpectRefusal("Btn_Deploy", TextOf(kTooFewIdleStaff));
    // The refused deployment also clears the pair picked before, instead of leaving injured
    // members seated.
    EXPECT_FALSE(play->Shown("Btn_One/Seat/0"));
}

TEST_F(Expedition, GoNeedsTwoMembersAndDaylight) {
    play->Run("tap Btn_PaiQian01\ntap Btn_One\ntap DispatchSelect_View/Content/0\ntap DispatchSelect_View/Btn_Close");
    ExpectRefusal("DispatchView/Btn_Go", "当前人员不够，无法派遣");
    play->Run("tap Btn_One/Seat/0\ntap DispatchSelect_View/Btn_Cancel");
    EXPECT_FALSE(play->Shown("Btn_One/Seat/0"));
    Market().Is_Battle = true;
    // The team is empty by now, yet the refusal names the battle: that check comes before the head
    // count.
    ExpectRefusal("DispatchView/Btn_Go", "怪物来袭，无法派遣");
}

TEST_F(Expedition, TheVideoBonusRaisesTheTotalAndIsOfferedOnce) {
    play->Run("tap Btn_PaiQian01\ntap Btn_Deploy\ntap DispatchView/Btn_Ads");
    // 110 is 50 + 60, the two best collectors; the raised total is cut to a whole number, as on
    // screen.
    const int raised = static_cast<int>((Constant(constant::kHarvestBonusPercent) / 100 + 1) * 110);
    EXPECT_TRUE(Reads("Txt_TemaNum", ToText(raised)));
    play->Run("relaunch\ntap BtnLogin\ntap Btn_PaiQian01");
    EXPECT_FALSE(play->CanTap("DispatchView/Btn_Ads"));
}

TEST_F(Expedition, AHaulIsPaidOnceEvenIfTheGameDiesOverIt) {
    SendBest(1);
    BringHome(1);
    const int before = GoodsInWarehouse();
    play->Tap(Team(1));
    int found = 0;
    // Counting through StacksByGrade leaves materials out of the sum.
    for (const auto& stack : StacksByGrade(DropManager::Instance().Drop_Dic)) found += stack->WuPingNumber;
    ASSERT_GT(found, 0);

    CrashAndReturn();
    play->Tap(Team(1));
    EXPECT_FALSE(play->Shown("RegressionView"));
    EXPECT_TRUE(play->Shown("DispatchView"));
    // Opening the haul has already stored and saved the goods, so the crash neither loses them nor
    // lets the team be paid again.
    EXPECT_EQ(GoodsInWarehouse(), before + found);
}

TEST_F(Expedition, SendingAgainNeedsBothMembersFree) {
    RaiseShopTo(10);
    SendBest(1);
    BringHome(1);
    // Team 1 is home but not yet sent again, so its pair is once more the best idle one and leaves
    // with team 2.
    SendBest(2);
    play->Tap(Team(1));
    ExpectRefusal("Btn_Again", "某个队员正在派遣中");
    play->Run("tap Btn_Anew\ntap DispatchView/Btn_Close");
    EXPECT_TRUE(Reads(Team(1), "空闲\n点击出发"));

    BringHome(2);
    // Removes place 5, one of the pair in team 2.
    Roster().pop_back();
    play->Tap(Team(2));
    ExpectRefusal("Btn_Again", "某个队员被解雇,无法派遣");
    Market().Is_Battle = true;
    // The missing member has not come back, so this shows that the battle is reported first.
    ExpectRefusal("Btn_Again", "怪物来袭,无法派遣");
}

TEST_F(Expedition, ATeamThatLostItsMembersIsIdleAgain) {
    // The save says that team 1 is travelling but no member belongs to it. Loading must release
    // the team, or it would stay away with nobody to bring home.
    Enter(R"("CurrentDay": 1, "Is_PaiQian_Go_to": [false, true, false, false], "Go_To_Type": [0, 1, 0, 0])");
    EXPECT_TRUE(Reads(Team(1), "空闲\n点击出发"));
    EXPECT_FALSE(Market().Is_PaiQian_Go_to[1]);
}

}  // namespace
