/*
 * Fills the night screen with defenders and monsters through the game's own objects, then lets it
 * settle for 60 steps. The caller goes on calling Replenish before each step, since health and
 * projectiles are topped up only there. Both parts draw from one seeded generator, so the order of
 * calls decides the positions.
 */
#include "playtest/bench/CrowdedNight.h"

#include "business_day/MainView.h"
#include "core/save/LocalDataMgr.h"
#include "core/tables/DataManager.h"
#include "night_defence/defenders/JianZaoButton.h"
#include "night_defence/monsters/MonsterCtr.h"
#include "night_defence/projectiles/BulletCtr.h"
#include "night_defence/roster/NightManager.h"
#include "night_defence/screen/NightPanelUI.h"
#include "playtest/Play.h"

namespace {

constexpr int kNever = 1'000'000;
constexpr float kSturdy = 1e6f;

}  // namespace

CrowdedNight::CrowdedNight(Play& play) {
    // This edits the shared level table itself, before the night opens, and the change outlasts
    // this object.
    for (LevelData& level : Data().mLevel.Sheet1) level.FirstWait = kNever;
    MainView::Instance->Open_Night();
    NightPanelUI& night = *NightPanelUI::Instance;
    for (int slot = 0; slot < kDefenders; ++slot) {
        // Slots 0 to 14 take entries 5 to 19.
        const auto member = Data().GetYuanGongInfo(Data().mStaffRecruit.Sheet1.at(slot + 5));
        night.JianZhaoGroup->Child(slot).Require<JianZaoButton>().Place(member);
    }
    for (int i = 0; i < kMonsters; ++i) {
        // Of 100 monsters, 5 use row 2 (i = 0, 20, 40, 60, 80), 20 use row 1 (the other multiples
        // of 4) and 75 use row 0. The row is a copy, so the added health stays out of the table.
        MonsterData row = Data().mMonsterBiao.Sheet1.at(i % 20 == 0 ? 2 : i % 4 == 0);
        row.MonsterHp = kSturdy;
        night.NewMonster(row).GetNode().SetCanvasPosition({random_.Range(-480.f, 480.f), random_.Range(250.f, 1000.f)});
    }
    for (int step = 0; step < 60; ++step) {
        Replenish();
        play.Step();
    }
}

void CrowdedNight::Replenish() {
    NightPanelUI& night = *NightPanelUI::Instance;
    Market().CurrentMarketHp = Market().MaxHp = kSturdy;
    for (BattleItem* defender : NightManager::Instance().Defenders()) defender->CurrentHp = defender->MaxHp = kSturdy;
    for (MonsterCtr* monster : night.mMonsterList) monster->mCurrentHp = monster->mMaxHp;

    // Inactive nodes in the pool do not count as flying. With 188 active projectiles the loop
    // below launches 12; with 200 or more it launches none.
    auto flying = std::ranges::count_if(night.PrefabsPool->Children(),
                                        [](Node* node) { return node->IsActive() && node->Get<BulletCtr>(); });
    for (; flying < kProjectiles; ++flying) {
        const Vec2 from{random_.Range(-2.2f, 2.2f), random_.Range(-2.3f, -1.f)};
        BulletCtr::Launch("Effect/efx_01",
                          {.from = from, .angle = random_.Range(-25.f, 25.f), .speed = 10, .damage = 1});
    }
}
