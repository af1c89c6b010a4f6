/*
 * Brings the game to a night where no wave comes and nothing heals, then lets tests add defenders
 * and monsters and read the outcome. SetUp empties the staff and edits the loaded tables before it
 * calls StartNight, and a test that changes Level() calls StartNight again afterwards. Hire adds
 * to the market's staff list, and Place hires anew before filling a slot.
 */
#include "night_defence/NightFixture.h"

#include <algorithm>

#include "core/flow/GameUI.h"
#include "engine/Game.h"
#include "engine/input/Input.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "night_defence/defenders/JianZaoButton.h"

namespace {

constexpr int kNever = 100000;

}  // namespace

void NightFixture::SetUp() {
    PlayTest::SetUp();
    Enter();
    Market().CurrentHasYuanGongList.clear();
    // Ties the night to the front row of the level table, which is the row that Level() hands to
    // tests for editing.
    Market().CurrentDay = Level().Id;
    Level().FirstWait = kNever;
    for (BuildingUpgradesData& row : Data().mBuildingUpgrades.Sheet1) {
        row.RecoverySpeed = kNever;
        row.DefendMaxNum = 2;
        row.Durable = 500;
        row.Attack = 10;
        row.AttackSpeed = 0;
    }
    StartNight();
}

void NightFixture::StartNight() {
    GameUI::instance->GetNode().At("MainView").SetActive(false);
    // A later call finds the panel already active, so it has to go off before it can be switched
    // on afresh; the buffs are cleared in between.
    Night().SetActive(false);
    Buffs().ClearBuffWhenStart();
    Night().SetActive(true);
}

std::shared_ptr<YuanGongInfo> NightFixture::Hire(EM_AtkType kind) {
    StaffList& staff = Market().CurrentHasYuanGongList;
    // The list's size picks the table row, so the third hire takes row 2 and successive hires
    // differ.
    auto member = Data().GetYuanGongInfo(Data().mStaffRecruit.Sheet1.at(staff.size()));
    member->StaffEffect.clear();
    member->atkType = kind;
    member->nAttack = 10;
    member->nHp = 100;
    member->atkSpeed = 1;
    member->atkDistance = 4;
    staff.push_back(member);
    Roster().RefreshList(*Night().Content);
    return member;
}

BattleItem& NightFixture::Place(EM_AtkType kind, int slot) {
    return Night().JianZhaoGroup->Child(slot).Require<JianZaoButton>().Place(Hire(kind));
}

MonsterCtr& NightFixture::Spawn(Vec2 position, float hitPoints, float speed) {
    // A copy, so the changes below never reach the table or the next spawn.
    MonsterData row = Data().MonsterEntity.At(1);
    row.MonsterHp = hitPoints;
    row.MonsterAttack = 10;
    row.MinMoveSpeed = row.MAXMoveSpeed = speed;
    row.Morale = 10;
    MonsterCtr& monster = Night().NewMonster(row);
    monster.GetNode().SetCanvasPosition(position);
    return monster;
}

Buff NightFixture::MakeBuff(int id, float value1, float value2, float value3, int level) {
    return {.buffID = id, .nLevelMax = 5, .nCurrentLevel = level, .value1 = value1, .value2 = value2, .value3 = value3};
}

float NightFixture::DamageDealt() {
    float damage = 0;
    // A monster that has left the list takes its lost hit points out of the sum.
    for (const MonsterCtr* monster : Night().mMonsterList) damage += monster->mMaxHp - monster->mCurrentHp;
    return damage;
}

int NightFixture::Count(std::string_view effect) {
    const auto matches = [&](const Node* node) { return node->IsActive() && node->name == effect; };
    return static_cast<int>(std::ranges::count_if(Night().PrefabsPool->Children(), matches));
}

void NightFixture::HoldFinger() {
    Game::Current().Own<Input>().Press(kMiddle + Vec2{0, 400});
}

float NightFixture::SecondsFromLiftUntilShown(std::string_view name, float bound) {
    Game::Current().Own<Input>().Cancel();
    int steps = 0;
    // The comma expression counts a check that finds the window hidden and still yields false, so
    // the wait goes on.
    play->WaitFor([&] { return play->Shown(name) || (++steps, false); }, bound);
    return static_cast<float>(steps) / Clock::kStepsPerSecond;
}
