/*
 * Runs whole nights from a level row that each test fills in, and checks how many monsters come,
 * when, and how strong. SetUp blanks the row that the base fixture prepared, so a test sets only
 * the fields it needs and then starts the night again. Two tests look at the arithmetic alone: the
 * totals and shares taken from a row, and the draw of a kind by weight.
 */
#include "engine/base/Format.h"
#include "night_defence/NightFixture.h"
#include "night_defence/night_end/BattleDropManager.h"
#include "night_defence/waves/MonsterManager.h"
#include "night_defence/waves/Wave.h"

namespace {

using testing::ElementsAre;

class Waves : public NightFixture {
protected:
    void SetUp() override {
        NightFixture::SetUp();
        // Every field but the Id returns to its default, including the endless FirstWait that the
        // base fixture set.
        Level() = {.Id = Level().Id};
        Level().FirstFrequency = Level().SecondFrequency = Level().ThirdFrequency = 10;
        MonsterData& ordinary = Data().mMonsterBiao.Sheet1.front();
        ordinary.MonsterHp = 55;
        ordinary.MinMoveSpeed = ordinary.MAXMoveSpeed = 0;
    }

    // Kills every monster as it comes, and gives their hit points before the day's share.
    std::vector<float> FightToVictory() {
        std::vector<float> spawned;
        const bool won = play->WaitFor([&] {
            for (MonsterCtr* monster : Night().LiveMonsters()) {
                // Dividing by the day's factor leaves the strength due to the waves alone, and
                // rounding to hundredths lets the lists be compared exactly.
                spawned.push_back(std::round(monster->mMaxHp / ScaledForDay(1, Market().CurrentDay) * 100) / 100);
                monster->Hert(10000);
            }
            return play->Shown("BattleWin");
        });
        EXPECT_TRUE(won);
        return spawned;
    }
};

TEST_F(Waves, FollowTheirRowAndBuildOnEachOthersReinforcement) {
    LevelData& level = Level();
    level.FirstWaveNum = 12;
    level.FirstAddInterval = 2;
    level.FirstAddNum = 2;
    level.FirstHpAdd = 10;
    level.SecondWaveNum = level.ThirdWaveNum = 2;
    level.SecondHpAdd = 5;
    level.ThirdHpAdd = 25;

    // The second night must start from 55 again, so reinforcement does not outlive its night.
    for (int night = 0; night < 2; ++night) {
        StartNight();
        // The shares add up on the base of 55: two raises of 10 percent make 66, the second wave's
        // 5 brings 25 percent and 68.75, and the third's 25 brings 50 percent and 82.5. Each wave
        // opens at the strength the one before it ended with.
        EXPECT_THAT(FightToVictory(), ElementsAre(55, 55, 55, 55, 55, 60, 60, 60, 66, 66, 66, 66,  // first
                                                  66, 68.75f,                                      // second
                                                  68.75f, 82.5f));
        // Left showing, it would end the next FightToVictory at its first check.
        play->Get("BattleWin").SetActive(false);
    }
}

TEST_F(Waves, HoldOneMoreThanTheirCapacityAndWaitForAnEmptyField) {
    Level().FirstWaveNum = 4;
    Level().FirstCapacity = 2;
    Level().SecondWaveNum = 1;
    Level().SecondCapacity = 9;
    Level().SecondWait = 2;
    StartNight();
    play->Wait(5);
    // A capacity of 2 still admits a third monster; the fourth waits until the field has room.
    ASSERT_EQ(Night().mMonsterList.size(), 3u);

    for (MonsterCtr* monster : Night().LiveMonsters()) monster->Hert(10000);
    play->Wait(5);
    ASSERT_EQ(Night().mMonsterList.size(), 1u) << "the last of the first wave holds the second back";

    Night().mMonsterList[0]->Hert(10000);
    // The two seconds of SecondWait run from the last death: nobody at 1.9, one monster by 2.3.
    play->Wait(1.9f);
    EXPECT_TRUE(Night().mMonsterList.empty());
    play->Wait(0.4f);
    EXPECT_EQ(Night().mMonsterList.size(), 1u);
}

// A wave of no monsters is over at once, and loot of no draws leaves nothing: the night still ends, and says so.
TEST_F(Waves, AWaveOfNoneIsOverAtOnceAndADropOfNoneLeavesNothing) {
    for (DropData& drop : Data().mDrop.Sheet1) {
        if (drop.DropType1.ends_with(",101")) drop.DropType1 = "0,101";
    }
    Level().RewardMaterial = 7;
    // The first and third waves have no monsters at all, so with 0 in the middle the whole night
    // is empty and must still be won.
    for (const int middle : {2, 0}) {
        SCOPED_TRACE(middle);
        Level().SecondWaveNum = middle;
        StartNight();
        EXPECT_EQ(FightToVictory().size(), static_cast<size_t>(middle));
        play->Expect(Format("击败怪物：{0}", middle));
        play->Expect("掉落材料：7");
        play->Expect("怪物没有留下别的东西");
        EXPECT_TRUE(BattleDropManager::Instance().Drop_Dic.empty());
        play->Get("BattleWin").SetActive(false);
    }
}

TEST_F(Waves, PastTheTableTheLastRowServes) {
    LevelData& last = Data().mLevel.Sheet1.back();
    last = {.Id = last.Id,
            .FirstOrdinaryWeight = 6,
            .FirstWaveNum = 5,
            .SecondEliteWeight = 3,
            .ThirdBossWeight = 1,
            .ThirdWaveNum = 7};
    Market().CurrentDay = last.Id + 50;

    MonsterManager& waves = MonsterManager::Instance();
    waves.UpData_MonsertNum();
    EXPECT_EQ(waves.MaxWave, 12);
    // The weights of the three waves are pooled, 6 + 3 + 1 = 10, giving 60, 30 and 10 percent. The
    // wave sizes play no part: the second wave has no monsters, yet its elite weight counts.
    EXPECT_DOUBLE_EQ(waves.Normal_Chance, 60);
    EXPECT_DOUBLE_EQ(waves.Elite_Chance, 30);
    EXPECT_DOUBLE_EQ(waves.Leader_Chance, 10);
}

TEST(Wave, DrawsItsKindsByWeight) {
    const Wave wave{.OrdinaryWeight = 2, .EliteWeight = 1, .BossWeight = 1};
    std::vector<int> kinds;
    // Both ends are tried, 0 and the total of 4. Draws up to 2 give kind 1, 3 gives kind 2 and 4
    // gives kind 3, so a kind's upper bound belongs to it.
    for (int draw = 0; draw <= wave.TotalWeight(); ++draw) kinds.push_back(wave.KindFor(draw));
    EXPECT_THAT(kinds, ElementsAre(1, 1, 1, 2, 3));
}

}  // namespace
