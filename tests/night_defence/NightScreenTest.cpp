/*
 * Plays the night screen by tapping its buttons by name and compares points, hit points and
 * positions afterwards. Defeat_Num is the purse that skills and upgrades both draw on, so tests
 * set it to exactly what they mean to spend. The test of an ordinary start runs on PlayTest
 * instead, because the night fixture's SetUp would already have opened the panel.
 */
#include "engine/input/Input.h"
#include "engine/widgets/ScrollView.h"
#include "night_defence/NightFixture.h"

namespace {

using enum EM_AtkType;
using NightScreen = NightFixture;
using BeforeNight = PlayTest;

TEST_F(BeforeNight, StartingTheGameStartsNoBattle) {
    Enter();
    EXPECT_NE(Saves().BattleType, BattleType::Battleing);
    EXPECT_FALSE(play->Shown("NightPanelUI"));
}

TEST_F(NightScreen, RefusesWhatThePointsDoNotCover) {
    Spawn({0, 500});
    // One point short of the 200 that a skill costs.
    Night().Defeat_Num = 199;
    for (const char* skill : {"Btn_Recover", "Btn_AOE", "Btn_SlowAll", "Btn_StopAll"}) play->Tap(skill);
    EXPECT_TRUE(play->Shows("击杀数量不够"));
    EXPECT_EQ(Night().Defeat_Num, 199);
    EXPECT_EQ(DamageDealt(), 0);

    Night().Defeat_Num = 0;
    for (const char* upgrade : {"Btn_Add_Attack", "Btn_Add_Speed", "Btn_Add_Health"}) play->Tap(upgrade);
    EXPECT_TRUE(play->Shows("积分不够"));
    EXPECT_EQ(Night().Defeat_Num, 0);
}

TEST_F(NightScreen, TheHealSkillRestoresHalfToTheDefenderTapped) {
    BattleItem& archer = Place(gong);
    Place(dao, 2);
    archer.MaxHp = 100;
    archer.CurrentHp = 30;
    Night().Defeat_Num = 600;
    // The first tap pays 200 and opens the selection, the second closes it: 600 becomes 400, with
    // no refund and no second charge.
    play->Tap("Btn_Recover");
    play->Tap("Btn_Recover");
    EXPECT_EQ(Night().Defeat_Num, 400) << "closing the selection is free";
    EXPECT_FALSE(play->Shown("HintHighLight"));

    play->Tap("Btn_Recover");
    EXPECT_FALSE(play->Shown("Slot2/HintHighLight"));
    // Half of the maximum of 100 on top of 30 gives the 80 shown.
    play->Tap("Slot7/HintHighLight");
    EXPECT_TRUE(play->Shows("80/100"));
    EXPECT_FALSE(play->Shown("HintHighLight"));
}

TEST_F(NightScreen, TheBlastHitsEveryMonsterEvenAfterAKill) {
    // The two that die come first, so their removal happens before the third is reached. The skill
    // spends all 200 points and the two kills earn one each. The dead leave the list, so the 37 is
    // the third monster's loss alone, half of 75 rounded down.
    for (float left : {10.f, 10.f, 75.f}) {
        MonsterCtr& monster = Spawn({0, 500});
        monster.mMaxHp = 75;
        monster.mCurrentHp = left;
    }
    Night().Defeat_Num = 200;
    play->Tap("Btn_AOE");
    EXPECT_EQ(Night().Defeat_Num, 2);
    EXPECT_EQ(DamageDealt(), 37);
}

TEST_F(NightScreen, ASecondFreezeRunsFromItsOwnPressAndASlowLasts) {
    const MonsterCtr& monster = Spawn({0, 900}, 100, 1);
    Night().Defeat_Num = 600;
    play->Tap("Btn_SlowAll");
    play->Tap("Btn_StopAll");
    const float frozenAt = monster.Position().y;
    play->Wait(2);
    play->Tap("Btn_StopAll");
    // Now 4.8 seconds after the first freeze but only 2.8 after the second, so a freeze still
    // timed from the first press would have let the monster move.
    play->Wait(2.8f);
    EXPECT_EQ(monster.Position().y, frozenAt);
    play->Wait(1.2f);
    // The numbers fit a freeze of three seconds: 0.2 of the last 1.2 seconds is still frozen, and
    // one second at half of speed 1 covers 0.5.
    EXPECT_NEAR(monster.Position().y, frozenAt - 0.5f, 0.05f);
}

TEST_F(NightScreen, AMonsterSlowedAndShovedAgainAndAgainStillReachesTheShop) {
    MonsterCtr& monster = Spawn({0, 900}, 100, 1);
    // Slows that multiplied would leave about a millionth of the speed after twenty halvings, and
    // the shop would never be reached within the bound.
    for (int time = 0; time < 20; ++time) {
        monster.SlowDown();
        monster.Shove({0, 200}, 0.1f);
        play->Wait(0.2f);
    }
    EXPECT_TRUE(play->WaitFor([] { return Market().CurrentMarketHp < Market().MaxHp; }, 120));
}

TEST_F(NightScreen, UpgradesRunPastTheirTableAndLastOneNight) {
    const std::vector<SkillLevelData>& rows = Data().mSkillLevel.Sheet1;
    // The loop below buys two levels more than the table has, and both are priced and paid by the
    // last row. With rows costing 1, 2 and 3, the sum would be 1 + 2 + 3 + 3 + 3 = 12.
    int cost = 2 * rows.back().FristConsume, gain = 2 * rows.back().positionOne;
    for (const SkillLevelData& row : rows) {
        cost += row.FristConsume;
        gain += row.positionOne;
    }
    const BattleItem& early = Place(gong);
    Night().Defeat_Num = cost;
    for (size_t i = 0; i < rows.size() + 2; ++i) play->Tap("Btn_Add_Attack");
    EXPECT_EQ(Night().Defeat_Num, 0);
    EXPECT_EQ(early.BulletGongJiLi, 10 + gain);
    // One defender stood before the purchases and this one comes after, yet both carry the full
    // gain over Hire's attack of 10.
    EXPECT_EQ(Place(gong, 0).BulletGongJiLi, 10 + gain);

    StartNight();
    BattleItem& next = Place(gong);
    EXPECT_EQ(next.BulletGongJiLi, 10);

    next.CurrentHp = 1;
    Night().Defeat_Num = rows.front().ThirdConsume;
    play->Tap("Btn_Add_Health");
    // The table value is a percentage of the maximum; starting from 1 hit point leaves room for
    // the whole gain.
    EXPECT_FLOAT_EQ(next.CurrentHp, 1 + next.MaxHp * rows.front().positionThree / 100);
}

TEST_F(NightScreen, EachNightOpensTheRosterStripAtItsFirstCard) {
    std::vector<std::shared_ptr<YuanGongInfo>> staff;
    for (int i = 0; i < 8; ++i) staff.push_back(Hire(gong));
    Node& strip = play->Get("Roster");
    const Rect view = strip.CanvasRect();
    play->Drag(view.Centre() + Vec2(300, 0), view.Centre() - Vec2(300, 0));
    play->Wait(2);
    ASSERT_GT(strip.Require<ScrollView>().Offset(), 0);

    StartNight();
    EXPECT_EQ(strip.Require<ScrollView>().Offset(), 0);
    // The first card, whole, at the strip's start: a quick tap there picks the first of the staff.
    const Node& first = play->Get(IconOf(*staff.front()));
    EXPECT_TRUE(view.Contains(first.CanvasRect().low) && view.Contains(first.CanvasRect().high));
    play->Wait(Input::kWindowSettleSeconds);
    // The point is worked out from the strip, not from the card, so the tap misses if the first
    // card lies elsewhere.
    play->TapAt(view.low + first.Size() / 2.f);
    ASSERT_TRUE(Roster()._Info);
    EXPECT_EQ(Roster()._Info->ID, staff.front()->ID);
}

}  // namespace
