/*
 * Checks defenders from the roster to the fight: who can be placed and where, how a knocked-out
 * member comes back, and how buffs, upgrades and traits combine into attack, interval and losses.
 * The placing tests go through taps on icons and slots as a player would, while the fighting tests
 * mostly place directly and then read the resulting figures. Members are hired or altered before
 * the step that derives something from them, because the roster and a defender's figures are
 * worked out at that moment.
 */
#include "engine/widgets/Button.h"
#include "night_defence/NightFixture.h"
#include "night_defence/projectiles/BulletCtr.h"

namespace {

using enum EM_AtkType;
using testing::ElementsAre;

class Defenders : public NightFixture {
protected:
    // Reads the icons still waiting in the roster, in their order there; a member who stands on
    // the grid is not among them.
    static std::vector<int> RosterIds() {
        std::vector<int> ids;
        for (const BattleIconItem* icon : Roster().Temp_List) ids.push_back(icon->_info->ID);
        return ids;
    }
    void PlaceByTaps(const YuanGongInfo& member, std::string_view slot) {
        play->Tap(IconOf(member));
        play->Tap(slot);
    }
};

// A refused tap must cost nothing: the second member is turned away from the taken Slot7 and can
// still go to Slot8. The third meets the limit of two, stays in the roster, and gets Slot2 once
// the buff has raised the limit to three.
TEST_F(Defenders, ArePlacedByTapsOnFreeSlotsUpToTheLimit) {
    const auto first = Hire(gong), second = Hire(pao), third = Hire(dao);
    PlaceByTaps(*first, "Slot7");
    PlaceByTaps(*second, "Slot7");
    EXPECT_TRUE(play->Shows("格子已占用"));
    PlaceByTaps(*second, "Slot8");
    PlaceByTaps(*third, "Slot2");
    EXPECT_TRUE(play->Shows("建筑超过最大建筑值"));
    EXPECT_TRUE(play->Shows("出战人员：2/2"));
    EXPECT_THAT(RosterIds(), ElementsAre(third->ID));

    Buffs().Take(MakeBuff(3, 0));
    PlaceByTaps(*third, "Slot2");
    EXPECT_TRUE(play->Shows("出战人员：3/3"));
}

TEST_F(Defenders, OnlyTheFitAndIdleCanBePlaced) {
    const auto injured = Hire(gong), away = Hire(gong), resting = Hire(gong), fit = Hire(gong);
    injured->em_healType = EM_HealType::hert;
    away->mYongGongStat = YuanGongStat::PaiQianZhong;
    resting->mYongGongStat = YuanGongStat::XiuXi;
    StartNight();
    // The member who is away has no icon, and the injured one moves behind the others although
    // hired first.
    EXPECT_THAT(RosterIds(), ElementsAre(resting->ID, fit->ID, injured->ID));

    for (const auto& unfit : {injured, resting}) {
        // A fit member is selected first, so the empty grid also proves that tapping an unfit one
        // does not leave the earlier selection in force.
        play->Tap(IconOf(*fit));
        PlaceByTaps(*unfit, "Slot7");
        EXPECT_TRUE(Roster().BattleYuanGong.empty());
    }
}

TEST_F(Defenders, AKnockOutFreesTheSlotUntilTheMemberIsRevivedOrRecovers) {
    const auto member = Place(dao).mYuanGongInfo;
    // Far more damage than the member can take, so one hit is enough.
    const auto knockOut = [] { Roster().lstBatlleItems.at(0)->Hert(1000); };
    knockOut();
    EXPECT_EQ(member->em_healType, EM_HealType::hert);
    EXPECT_TRUE(play->Shows("出战人员：0/2"));
    EXPECT_TRUE(play->Shows("1:39"));
    EXPECT_FALSE(play->CanTap("Btn_Resume"));

    // The button for a single revival takes a tap only after the member's icon has been chosen.
    play->Tap(IconOf(*member));
    play->Tap("Btn_Resume");
    PlaceByTaps(*member, "Slot7");
    knockOut();
    play->Tap("Btn_ResumeAll");
    PlaceByTaps(*member, "Slot7");
    knockOut();
    play->Wait(kFullRecoveryTime + 2);
    PlaceByTaps(*member, "Slot7");
    EXPECT_EQ(Roster().lstBatlleItems.size(), 1u);
    EXPECT_THAT(RosterIds(), ElementsAre());
}

TEST_F(Defenders, TakeTheStartBuff) {
    struct Case {
        int startBuff;
        float hitPoints, attack, interval;
    };
    // A bonus of 30 percent on 75 gives 97.5, which becomes 98 for hit points but 97 for attack,
    // so the two are rounded differently. Speed is kept as an interval, so its bonus divides: 1 /
    // 1.3.
    for (const Case& expected : {Case{StartBuff::kDefence, 98, 75, 1}, Case{StartBuff::kAttack, 75, 97, 1},
                                 Case{StartBuff::kSpeed, 75, 75, 1 / 1.3f}, Case{StartBuff::kAll, 98, 97, 1 / 1.3f}}) {
        Buffs().nStartBuff = expected.startBuff;
        StartNight();
        BattleItem& archer = Place(gong);
        archer.mYuanGongInfo->nHp = archer.mYuanGongInfo->nAttack = 75;
        // Placing has already worked out the figures from the member's former values, so they are
        // derived again from the 75s.
        archer.SetNameHpInfo(archer.mYuanGongInfo, kMiddleSlot);
        EXPECT_EQ(archer.MaxHp, expected.hitPoints);
        EXPECT_EQ(archer.BulletGongJiLi, expected.attack);
        EXPECT_FLOAT_EQ(archer.AtkSpeed, expected.interval);
    }
}

TEST_F(Defenders, KeepEverySpeedBonusThroughTheOthers) {
    Data().mSkillLevel.Sheet1.front().positionTwo = 25;
    Buffs().nStartBuff = StartBuff::kSpeed;
    BattleItem& thrower = Place(pao, 0);
    BattleItem& archer = Place(gong);
    Buffs().Take(MakeBuff(BuffId::kQuickThrows, 100));
    Buffs().Take(MakeBuff(BuffId::kKillHaste, 100, 1));
    Night().Defeat_Num = 10000;
    play->Tap("Btn_Add_Speed");

    // Each bonus divides the interval in turn: start buff and upgrade give 1 / 1.3 / 1.25, about
    // 0.615 s, and a bonus of 100 percent halves that to about 0.308 s.
    const float upgraded = 1 / 1.3f / 1.25f;
    EXPECT_FLOAT_EQ(thrower.AtkSpeed, upgraded / 2);
    Spawn({400, 100}, 1);
    ASSERT_TRUE(play->WaitFor([] { return Night().mMonsterList.empty(); }));
    EXPECT_FLOAT_EQ(archer.AtkSpeed, upgraded / 2);
    // The haste after a kill lasts one second, and then exactly the upgraded interval has to be
    // back.
    play->Wait(1.1f);
    EXPECT_FLOAT_EQ(archer.AtkSpeed, upgraded);
}

TEST_F(Defenders, ArchersSearchTheirWholeDistanceAndThrowersHalf) {
    Spawn(kMiddle + Vec2{0, 3 * kPixelsPerUnit});
    for (EM_AtkType kind : {pao, dao}) Place(kind, kind == pao ? kMiddleSlot : 6);
    play->Wait(3);
    EXPECT_EQ(DamageDealt(), 0);
    Place(collect, 8);
    play->Wait(0.9f);
    // Ten is the damage of one plain shot; the two placed earlier had three seconds and did not
    // reach this monster.
    EXPECT_EQ(DamageDealt(), 10);
}

TEST_F(Defenders, VolleysAreAsLargeAsTheirBuffsAllow) {
    // Fifteen targets from x -420 to 420 are more than the largest volley expected here, so a lack
    // of targets cannot limit the count.
    for (int i = 0; i < 15; ++i) Spawn({i * 60 - 420, 500});
    Buffs().Take(MakeBuff(BuffId::kPiercingArrows, 101, 0, 0, 3));
    Buffs().Take(MakeBuff(BuffId::kFireArrows, 101, 20, 50));
    Buffs().Take(MakeBuff(27, 101));
    Place(gong);
    // A single step looses the volley and leaves the arrows in flight to be counted.
    play->Step();
    EXPECT_EQ(Count(Arrow::kPiercing), 3);
    EXPECT_EQ(Count(Arrow::kScatter), 10);
    EXPECT_EQ(Count(Arrow::kFire), 0);
}

TEST_F(Defenders, TraitsAddSharesOfBothSidesHitPoints) {
    Spawn({0, 250}).mMaxHp = 200;
    const MonsterCtr& monster = *Night().mMonsterList[0];
    const float before = monster.mCurrentHp;
    BattleItem& archer = Place(gong);
    archer.MaxHp = 100;
    archer.AddDamageBySelf = 3;
    archer.AddDamageByTarget = 5;
    play->Wait(0.5f);
    // The plain hit is 10, 3 percent of the archer's own 100 hit points add 3, and the share of
    // the monster's 200 comes to 11.
    EXPECT_EQ(before - monster.mCurrentHp, 10 + 3 + 11);
}

TEST_F(Defenders, AGuardsReductionsAddUpButNeverHeal) {
    Buffs().Take(MakeBuff(BuffId::kArmour, 20));
    Buffs().Take(MakeBuff(BuffId::kShieldWall, 10, 0, 0, 2));
    BattleItem& guard = Place(dao);
    // Refills the guard before the hit, so that each measurement stands alone.
    const auto lossFromHit = [&] {
        guard.CurrentHp = 100;
        guard.Hert(10);
        return 100 - guard.CurrentHp;
    };
    EXPECT_FLOAT_EQ(lossFromHit(), 8);
    Place(dao, 0);
    // Reductions are added, not multiplied: 20 and 20 percent take 4 off a hit of 10 and leave 6,
    // where multiplying would leave 6.4.
    EXPECT_FLOAT_EQ(lossFromHit(), 6);
    Buffs().Take(MakeBuff(BuffId::kArmour, 20, 0, 0, 5));
    // The sum now covers the whole hit, and the loss has to stop at 0 instead of turning into a
    // gain.
    EXPECT_FLOAT_EQ(lossFromHit(), 0);
}

}  // namespace
