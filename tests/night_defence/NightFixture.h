#pragma once

#include <memory>
#include <string_view>

#include "core/save/LocalDataMgr.h"
#include "core/tables/DataManager.h"
#include "night_defence/buffs/BuffManager.h"
#include "night_defence/monsters/MonsterCtr.h"
#include "night_defence/roster/NightManager.h"
#include "night_defence/screen/NightPanelUI.h"
#include "night_defence/shop/MarKetHp.h"
#include "support/PlayTest.h"

// A night in which nothing happens by itself: no waves, no gun on the shop, no staff and no regeneration.
class NightFixture : public PlayTest {
public:
    static constexpr int kMiddleSlot = 7;
    static constexpr Vec2 kMiddle{0, -105};  // where that slot is, in pixels

    void SetUp() override;
    // Afresh, with whatever the last night left in the pool.
    void StartNight();

    static NightPanelUI& Night() { return *NightPanelUI::Instance; }
    static BuffManager& Buffs() { return *BuffManager::Instance; }
    static NightManager& Roster() { return NightManager::Instance(); }
    static LevelData& Level() { return Data().mLevel.Sheet1.front(); }

    // Attack 10 once a second, distance 4, and 100 hit points before the start buff.
    static std::shared_ptr<YuanGongInfo> Hire(EM_AtkType kind);
    static BattleItem& Place(EM_AtkType kind, int slot = kMiddleSlot);
    // An ordinary monster with attack 10 that stands still unless it is given a speed. Pixels.
    static MonsterCtr& Spawn(Vec2 position, float hitPoints = 10000, float speed = 0);
    static Buff MakeBuff(int id, float value1, float value2 = 0, float value3 = 0, int level = 1);

    // A finger held on the field, as a player's on the way to a square, and the real seconds from its lifting until the
    // window `name` shows (the bound if it never does).
    static void HoldFinger();
    float SecondsFromLiftUntilShown(std::string_view name, float bound = 3);

    // What the living monsters have lost.
    static float DamageDealt();
    static int Count(std::string_view effect);
    // The roster icon's name, for a tap.
    static std::string IconOf(const YuanGongInfo& member) { return "BattleIcon_" + std::to_string(member.ID); }
};
