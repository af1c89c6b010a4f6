/*
 * Follows monsters from spawning to death and on to the shop: growth by day, reuse from the pool,
 * burning, freezing, fights with a defender, and the screens that open when the shop falls. Most
 * tests spawn a monster with chosen hit points and speed, let the clock run, and read the hit
 * points that are left. The pool shapes several of them, because a dead monster's object stays
 * valid and may return as the next one.
 */
#include <string>

#include "core/dialogs/WindowQueue.h"
#include "engine/Game.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Text.h"
#include "night_defence/NightFixture.h"
#include "night_defence/night_end/NightEnd.h"

namespace {

using enum EM_AtkType;
using Monsters = NightFixture;

TEST_F(Monsters, GrowWithTheDayAndLoseWholeHitPoints) {
    // Set before spawning, because the growth is applied then: 100 hit points become 150. The hit
    // of 12.9 below counts as 12 and leaves 138.
    Market().CurrentDay = 50;
    MonsterCtr& monster = Spawn({0, 500}, 100);
    EXPECT_FLOAT_EQ(monster.mAttack, 15);
    monster.Hert(12.9f);
    EXPECT_EQ(monster.mCurrentHp, 138);
    EXPECT_TRUE(play->Shows("-12"));
}

TEST_F(Monsters, DieOnceHoweverManyHitsLand) {
    MonsterCtr& monster = Spawn({0, 500}, 5);
    // The first hit kills, and the other two strike an object that has left the field. They must
    // not add to the kill count or drop more morale.
    for (int hit = 0; hit < 3; ++hit) monster.Hert(100);
    EXPECT_EQ(Night().Defeat_Num, 1);
    EXPECT_EQ(Night().MoraleContent->ChildCount(), 1u);
    EXPECT_TRUE(Night().mMonsterList.empty());
}

TEST_F(Monsters, ComeOutOfThePoolWithNothingOfTheirLastLife) {
    Buffs().Take(MakeBuff(BuffId::kFireArrows, 0, 10, 100));
    MonsterCtr& first = Spawn({0, 500}, 100, 1);
    // Every condition is set on the first life and none is lifted before death, so that clearing
    // them is left to the reuse.
    first.SetFire(true, 1);
    first.SetFrozen(true);
    first.SlowDown();
    first.KnockBack();
    first.Hert(1000);

    MonsterCtr& second = Spawn({0, 800}, 100, 1);
    // If the pool handed out another object, the checks below would say nothing about leftovers.
    ASSERT_EQ(&second, &first);
    play->Wait(1);
    // At speed 1 a monster covers one unit in a second; a leftover freeze, slowing or push would
    // put it elsewhere.
    EXPECT_NEAR(second.GetNode().CanvasPosition().y, 800 - kPixelsPerUnit, 1);
    EXPECT_EQ(DamageDealt(), 0);
}

TEST_F(Monsters, KeepHittingADefenderPutDownOnTopOfThem) {
    // It starts on the very spot where the defender is then placed, so it does not have to walk up
    // to its target first.
    Spawn(kMiddle, 10000, 0.5f);
    Place(dao).MaxHp = 50;
    Roster().lstBatlleItems[0]->CurrentHp = 50;
    EXPECT_TRUE(play->WaitFor([] { return Roster().lstBatlleItems.empty(); }, 15));
}

TEST_F(Monsters, ReachTheShopFromAnywhereAndGoOnAfterAFreeze) {
    for (float x : {-490.f, 0.f, 489.f}) {
        StartNight();
        MonsterCtr& monster = Spawn({x, 0}, 10000, 1);
        // The freeze must catch a monster that is already striking the shop, not one still on its
        // way.
        ASSERT_TRUE(play->WaitFor([] { return Market().CurrentMarketHp < 490; }, 10));

        monster.SetFrozen(true);
        const float atFreeze = Market().CurrentMarketHp;
        play->Wait(3);
        EXPECT_EQ(Market().CurrentMarketHp, atFreeze);
        monster.SetFrozen(false);
        EXPECT_TRUE(play->WaitFor([&] { return Market().CurrentMarketHp < atFreeze - 20; }, 10));
    }
}

TEST_F(Monsters, StopBurningWhenTheGroundDoes) {
    Buffs().Take(MakeBuff(BuffId::kFireArrows, 101, 20, 50));
    Spawn({0, 250});
    BattleItem& archer = Place(gong);
    play->Wait(0.5f);
    // Stops the archer, so that from here on only the fire can do damage.
    archer.AtkSpeed = 0;
    play->Wait(2);
    const float burnt = DamageDealt();
    // One arrow's 10 and about 50 from the burning; the tolerance allows for one tick of fire more
    // or less.
    EXPECT_NEAR(burnt, 10 + 10 * 5, 5);
    play->Wait(2);
    EXPECT_EQ(DamageDealt(), burnt);
}

// Its button lies over the grid's last squares, where a finger placing a defender may be.
TEST_F(Monsters, TheReviveWaitsForTheFingerToBeLiftedAndAMomentAfter) {
    StartNight();
    Market().CurrentMarketHp = 5;
    HoldFinger();
    Spawn({0, -300}, 100, 1);
    ASSERT_TRUE(play->WaitFor([] { return Market().CurrentMarketHp <= 0; }));
    play->Wait(2);
    EXPECT_FALSE(play->Shown("BattleRevive"));
    const float calm = SecondsFromLiftUntilShown("BattleRevive");
    EXPECT_GE(calm, WindowQueue::kTouchCalmSeconds);
    EXPECT_LT(calm, WindowQueue::kTouchCalmSeconds + 0.1f);
}

TEST_F(Monsters, BringTheShopDownOnceAndNeverIntoAVictory) {
    for (bool reviveUsed : {false, true}) {
        if (reviveUsed) Game::Current().Prefs().SetInt(kReviveUsedKey, 1);
        Level() = {.Id = Level().Id, .FirstFrequency = 10, .SecondFrequency = 10, .ThirdFrequency = 10};
        StartNight();
        Market().CurrentMarketHp = 5;
        // Three attackers at once, so that further blows can land around the moment the shop falls
        // and would show a second defeat or a loss below 0.
        for (float x : {-300.f, 0.f, 300.f}) Spawn({x, -300}, 100, 1);

        const char* followUp = reviveUsed ? "BattleLose" : "BattleRevive";
        ASSERT_TRUE(play->WaitFor([&] { return play->Shown(followUp) || play->Shown("mGameEnding"); }));
        // The last blow takes what was left, so the bar reads 0, not -5.
        EXPECT_EQ(Market().CurrentMarketHp, 0);
        EXPECT_EQ(play->Get<Text>("CurrentHP").GetText(), "0/" + std::to_string(static_cast<int>(Market().MaxHp)));

        // Even with time running and the field empty.
        for (MonsterCtr* monster : Night().LiveMonsters()) monster->Hert(1000);
        Game::Current().Root().At(followUp).SetActive(false);
        play->Wait(5);
        EXPECT_FALSE(play->Shown("BattleWin"));
    }
}

}  // namespace
