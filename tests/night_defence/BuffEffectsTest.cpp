/*
 * Checks buffs by staging a small fight, reading one figure from it and comparing that with the
 * same fight without the buff. A table joins a buff to a stage, a figure and a duration, and one
 * parameterised test runs each row. It fights without the buff, with it taken after the stage is
 * set, usually with it taken before, and once more without it. A new row needs a stage in which
 * the buff makes its figure grow, since a mere change is not enough.
 */
#include <functional>

#include "engine/scene/Node.h"
#include "night_defence/NightFixture.h"

namespace {

using N = NightFixture;
using enum EM_AtkType;

// Just above 100, so that a chance roll succeeds even on the highest draw.
constexpr float kAlways = 101;  // percent

// The fights to stage.
void Wounded() {
    // Low hit points leave room for a heal to show.
    N::Place(gong).CurrentHp = 10;
}
template <EM_AtkType Kind>
void Duel() {
    N::Place(Kind);
    N::Spawn({0, 250});
}
void Column() {
    // One behind the other, so that a shot which passes through its first target can hit another.
    for (float y : {100.f, 220.f, 340.f}) N::Spawn({0, y});
}
void Spread() {
    for (float x : {-400.f, -200.f, 0.f, 200.f, 400.f}) N::Spawn({x, 0});
}
// No defender stands in these stages, so the shop is given an attack of its own to deal the
// damage.
void ShopAgainst(void (*monsters)()) {
    MarKetHp::Instance->AtkSpeed = 1;
    monsters();
}
void ShopAgainstColumn() {
    ShopAgainst(Column);
}
void ShopAgainstSpread() {
    ShopAgainst(Spread);
}
void ArcherAgainstColumn() {
    N::Place(gong);
    Column();
}
void ArcherAgainstSpread() {
    N::Place(gong);
    Spread();
}
void ArcherAfterAKill() {
    Duel<gong>();
    // A single hit point makes for an early kill, and the sturdier monster of the duel remains as
    // the target on which the effect of that kill shows.
    N::Spawn({300, 100}, 1);
}
void ThrowerWithBystander() {
    // Stands beside the thrower's target, so that damage spreading past the target raises the
    // total.
    N::Spawn({210, 210});
    Duel<pao>();
}
void ThrowerAgainstWalker() {
    N::Place(pao);
    N::Spawn({0, 350}, 10000, 0.2f);
}
void ThrowerAgainstFodder() {
    Duel<pao>();
    for (int i = 0; i < 5; ++i) N::Spawn({0, 250}, 1);
}
void GuardUnderAttack() {
    N::Place(dao).CurrentHp = 100;
    N::Spawn({0, 30}, 10000, 1);
}
void TwoGuards() {
    // The guard under attack goes first, because HitPoints reads the first entry of the list.
    GuardUnderAttack();
    N::Place(dao, 0);
}
void GuardWithBystander() {
    GuardUnderAttack();
    N::Spawn({210, -40});
}

// How a fight went.
float Damage() {
    return N::DamageDealt();
}
float HitPoints() {
    // A knocked-out defender leaves the list, so a stage measured this way must keep its first
    // defender standing.
    return N::Roster().lstBatlleItems.at(0)->CurrentHp;
}
float MaxHitPoints() {
    return N::Roster().lstBatlleItems.at(0)->MaxHp;
}
float Places() {
    return static_cast<float>(NightPanelUI::DefenderLimit());
}
float DistanceKept() {
    // Monsters walk down towards lower y, so a larger value means that this one was held up or
    // pushed back.
    return N::Night().mMonsterList.at(0)->Position().y;
}

struct Case {
    Buff buff;
    void (*stage)();
    float (*figure)();  // the buff must raise it
    float seconds = 3.9f;
};

// The table is built before a fixture object exists. That is why stages and figures are plain
// functions that reach the game through the fixture's static helpers.
const Case kCases[] = {
    {N::MakeBuff(1, 0, 0, 1), Wounded, HitPoints},
    {N::MakeBuff(2, 50), Duel<pao>, Damage},
    {N::MakeBuff(3, 0), Wounded, Places},
    {N::MakeBuff(4, 0, 0, kAlways), ShopAgainstSpread, Damage},
    {N::MakeBuff(5, 0), ShopAgainstSpread, Damage},
    {N::MakeBuff(6, 0, 0, kAlways), ShopAgainstSpread, Damage},
    {N::MakeBuff(7, 0, 0, kAlways), ShopAgainstColumn, Damage},
    {N::MakeBuff(8, 100), ThrowerWithBystander, Damage},
    {N::MakeBuff(9, 80, 0, kAlways), ThrowerAgainstWalker, DistanceKept},
    {N::MakeBuff(10, 50, 1), Duel<pao>, Damage},
    {N::MakeBuff(11, 100, 1), Duel<pao>, Damage},
    {N::MakeBuff(12, 0), ThrowerAgainstFodder, Damage},
    {N::MakeBuff(13, 0, 0, kAlways), Duel<pao>, Damage},
    {N::MakeBuff(14, 200, 0, kAlways), Duel<pao>, Damage},
    {N::MakeBuff(15, 50), GuardUnderAttack, HitPoints},
    {N::MakeBuff(16, 5, 2, 1), GuardUnderAttack, HitPoints},
    {N::MakeBuff(17, 50), TwoGuards, HitPoints},
    {N::MakeBuff(18, 0), GuardUnderAttack, HitPoints, 8},
    {N::MakeBuff(19, 10), GuardUnderAttack, Damage},
    {N::MakeBuff(20, 0), GuardUnderAttack, MaxHitPoints},
    {N::MakeBuff(21, 10), GuardUnderAttack, MaxHitPoints},
    {N::MakeBuff(22, 100), GuardWithBystander, Damage},
    {N::MakeBuff(23, 200, 2), ArcherAfterAKill, Damage},
    {N::MakeBuff(24, 50), Duel<gong>, Damage},
    {N::MakeBuff(25, kAlways), ArcherAgainstColumn, Damage},
    {N::MakeBuff(26, 0, 0, kAlways), Duel<gong>, Damage},
    {N::MakeBuff(27, kAlways), ArcherAgainstSpread, Damage},
    {N::MakeBuff(28, kAlways, 20, 50), Duel<gong>, Damage},
    {N::MakeBuff(29, 25), Wounded, HitPoints},
};

class BuffEffects : public NightFixture, public testing::WithParamInterface<Case> {
protected:
    enum class Taken { Never, BeforePlacing, AfterPlacing };

    // Stages the row's fight from scratch, so that one test can run it several times. The staff
    // hired for the previous fight is cleared before the night starts. Taking the buff after the
    // stage shows that it reaches defenders who already stand; taking it before shows that it
    // reaches those who come later.
    float Fight(Taken taken) {
        const Case& fight = GetParam();
        Market().CurrentHasYuanGongList.clear();
        StartNight();
        if (taken == Taken::BeforePlacing) Buffs().Take(fight.buff);
        fight.stage();
        if (taken == Taken::AfterPlacing) Buffs().Take(fight.buff);
        play->Wait(fight.seconds);
        return fight.figure();
    }
};

TEST_P(BuffEffects, ChangeTheFightForOneNight) {
    const float plain = Fight(Taken::Never);
    EXPECT_GT(Fight(Taken::AfterPlacing), plain);
    // First aid works on those present when it is taken, and before the stage is set there is
    // nobody on the grid.
    if (GetParam().buff.buffID != BuffId::kFirstAid) {
        EXPECT_GT(Fight(Taken::BeforePlacing), plain) << "a defender placed later goes without it";
    }
    // Fought again after the buffed rounds: a value left on a reused object, or a buff outlasting
    // its night, would move this figure away from the first one.
    EXPECT_FLOAT_EQ(Fight(Taken::Never), plain) << "something from the pool kept it";
}

// Test names must be unique within the suite, so a second row for the same buff ID would need
// another naming scheme.
INSTANTIATE_TEST_SUITE_P(Night, BuffEffects, testing::ValuesIn(kCases),
                         [](const auto& info) { return "Buff" + std::to_string(info.param.buff.buffID); });

}  // namespace
