/*
 * Puts monsters and effects on the night field and takes them off again. The three Start methods
 * set off the waves, the first after the level's FirstWait. NewMonster takes a monster from the
 * pool and lists it in mMonsterList, from which CountKill strikes it. ClearField empties that list
 * and returns whatever is still shown to the pool.
 */
#include "night_defence/screen/NightPanelUI.h"

#include "core/resources/LoadedObject.h"
#include "core/save/LocalDataMgr.h"
#include "engine/base/Random.h"
#include "engine/widgets/Text.h"
#include "meta/tutorial/GuideManager.h"
#include "night_defence/monsters/MonsterCtr.h"
#include "night_defence/waves/MonsterManager.h"
#include "night_defence/waves/Wave.h"

namespace {

// Pixels: along a line just above the screen.
constexpr int kSpawnHalfWidth = 490;
constexpr float kSpawnY = 1150;

std::string_view TemplateOf(int monsterType) {
    switch (monsterType) {
        case MonsterKind::kBoss: return "Prefabs/Monster/Monster2";
        case MonsterKind::kElite: return "Prefabs/Monster/Monster1";
        // A type that is neither boss nor elite gets the plain monster.
        default: return "Prefabs/Monster/Monster";
    }
}

void PoolShownChildren(const Node& parent) {
    for (Node* child : parent.Children()) {
        // Hidden children are taken to be in the pool already, so they are not returned a second
        // time.
        if (child->IsActive()) LoadedObject::PushObject(*child);
    }
}

}  // namespace

void NightPanelUI::Start_Fistr() {
    // The state changes at once, so the wait before the first wave already counts as battle.
    Saves().BattleType = BattleType::Battleing;
    After(static_cast<float>(TonightsLevel().FirstWait),
          [this] { StartRoutine(MonsterManager::Instance().First_Generate()); });
}

void NightPanelUI::Start_Second() {
    StartRoutine(MonsterManager::Instance().Second_Generate());
}

void NightPanelUI::Start_Third() {
    StartRoutine(MonsterManager::Instance().Thrie_Generate());
}

MonsterCtr& NightPanelUI::NewMonster(const MonsterData& data) {
    auto& monster = LoadedObject::GetObject<MonsterCtr>(TemplateOf(data.MonsterType), *Monsters);
    mMonsterList.emplace_back(&monster);
    monster.GetNode().SetLocalPosition({Random::Range(-kSpawnHalfWidth, kSpawnHalfWidth), kSpawnY});
    // The speed is drawn anew for each monster, so two from the same data may walk at different
    // speeds.
    monster.SetMonsterInfo(Random::Range(data.MinMoveSpeed, data.MAXMoveSpeed), static_cast<float>(data.MonsterAttack),
                           data.MonsterHp, data.MonsterType, data.Drop, data.Morale);
    return monster;
}

void NightPanelUI::CountKill(const MonsterCtr& monster) {
    std::erase_if(mMonsterList, [&](const MonsterCtr* listed) { return listed == &monster; });
    // Defeat_Num is also the purse of the skills, so it is a balance and can fall: after 230 kills
    // and one skill at 200 it shows 30.
    ++Defeat_Num;
    UpDateKillNum();
    GuideManager::Instance().OnKill(Defeat_Num);
}

void NightPanelUI::UpDateKillNum() {
    txtKillNum->SetNumber(Defeat_Num);
}

Node& NightPanelUI::ShowEffect(std::string_view path, Vec2 position) {
    // The position is in world units, unlike the local pixels used for monsters. Apart from
    // ClearField nothing here takes the effect back, so it has to return itself.
    Node& effect = LoadedObject::GetObject(path, *PrefabsPool);
    effect.SetWorldPosition(position);
    return effect;
}

void NightPanelUI::ClearField() {
    mMonsterList.clear();
    PoolShownChildren(*Monsters);
    // Projectiles lie here too, since BulletCtr::Launch gets them through ShowEffect.
    PoolShownChildren(*PrefabsPool);
    HideMorale();
}

void NightPanelUI::HideMorale() {
    PoolShownChildren(*MoraleContent);
}
