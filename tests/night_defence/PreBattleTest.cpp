/*
 * Walks through the window that precedes a battle: the offer for fighting early, the staff tabs
 * with their healing, and the start buffs. Each test enters from a prepared save, taps through the
 * window, then checks both the captions and the state behind them. Closing and reopening the
 * window, or crashing the game, shows which choices outlast it.
 */
#include "core/save/Warehouse.h"
#include "core/tables/Constants.h"
#include "core/tables/DataManager.h"
#include "core/tables/Lookups.h"
#include "engine/base/Format.h"
#include "engine/scene/Clock.h"
#include "night_defence/buffs/BuffManager.h"
#include "night_defence/waves/MonsterManager.h"
#include "support/NightLoopTest.h"

using PreBattleTest = NightLoopTest;

TEST_F(PreBattleTest, TheOfferStandsUntilTakenAndPaysWhatItLists) {
    Enter(R"("CurrentDay": 1, "Battle_Time": 95)");
    Market().CurrentDay = 3;
    OpenPreBattle();
    // Copied, so that the offer after reopening is compared with the first one and not with
    // itself.
    const Haul offer = MonsterManager::Instance().Produce_Dic;
    ASSERT_FALSE(offer.empty());
    play->Wait(5);
    // The 95 seconds of Battle_Time, unchanged after five seconds of waiting: the countdown stands
    // still while the window is open.
    play->Expect("1:35");
    play->Expect("污染提高");

    play->Tap("MonsterView/Btn_Bg");
    OpenPreBattle();
    EXPECT_EQ(MonsterManager::Instance().Produce_Dic, offer);

    Haul expected;
    int worth = 0;
    for (const auto& [item, count] : offer) {
        // Materials are left out of the warehouse check, while everything else must rise by the
        // listed count.
        if (item != ItemId::kMaterials) expected[item] = WarehouseCount(item) + count;
        if (WarehouseStack(item)->WuPingType == GoodsType::kShelfGoods) worth += count * WarehouseStack(item)->Price;
    }
    // The cast drops the fraction: 25 percent of a worth of 150 would pay 37 coins.
    const int coins = static_cast<int>(Constant(constant::kEarlyFightCoinPercent) / 100 * static_cast<float>(worth));
    play->Expect(Format("X{0}", coins));
    const int balance = Market().MarketCoin + coins;

    play->Tap("MonsterView/Btn_Go");
    // What is read from here on comes from the save, so the goods, the coins and the battle flag
    // must all have been stored when the offer was taken.
    play->Crash();
    EXPECT_TRUE(Market().Is_Battle);
    EXPECT_EQ(Market().MarketCoin, balance);
    for (const auto& [item, count] : expected) EXPECT_EQ(WarehouseCount(item), count) << item;
}

TEST_F(PreBattleTest, OpeningItInTheSecondOfNightfallLeavesTheGameRunning) {
    Enter(R"("CurrentDay": 1)");
    Market().WorldTiem = Market().Battle_Time;
    play->Tap("Btn_Battle");
    EXPECT_FALSE(play->Shown("MonsterView"));
    // A refused opening must not leave the clock stopped, or the warning awaited below would never
    // come.
    EXPECT_FALSE(Clock::Paused());
    play->Until("warningPanel", 2);
    play->Expect("侵袭来袭");
}

TEST_F(PreBattleTest, TabsSortTheStaffAndHealThem) {
    EnterAtNightfall();
    const StaffList& staff = Market().CurrentHasYuanGongList;
    ASSERT_EQ(staff.size(), 6u);
    staff[0]->em_healType = staff[1]->em_healType = staff[2]->em_healType = EM_HealType::hert;
    // This status takes one of the six out of the window; of the five left, three are hurt and two
    // healthy.
    staff[5]->mYongGongStat = YuanGongStat::PaiQianZhong;
    OpenPreBattle();
    const Node& cards = play->Get("Characters_Content");
    for (const char* caption : {"可出战(5/5)", "健康(2)", "伤员(3)"}) play->Expect(caption);
    EXPECT_EQ(cards.ChildCount(), 5u);

    // The injured come last.
    play->Tap(cards.Child(2));
    // Child 2 follows the two healthy cards and is staff[0], the first of the hurt, so healing it
    // lowers their count from three to two.
    play->Tap("Btn_Recovery");
    EXPECT_EQ(staff[0]->em_healType, EM_HealType::good);
    play->Expect("伤员(2)");

    play->Tap("Tog_Wounde");
    EXPECT_EQ(cards.ChildCount(), 2u);
    EXPECT_FALSE(play->Shown("Btn_Start"));
    play->Tap("Btn_Heal_All");
    EXPECT_EQ(cards.ChildCount(), 0u);
    play->Tap("Tog_Health");
    EXPECT_EQ(cards.ChildCount(), 5u);
}

TEST_F(PreBattleTest, AllThreeBuffsHoldForOneNight) {
    const auto takeAll = [&] {
        OpenPreBattle();
        // The button is tapped only if shown, so the same steps serve both nights.
        if (play->Shown("MonsterView/Btn_Go")) play->Tap("MonsterView/Btn_Go");
        EXPECT_EQ(BuffManager::Instance->nStartBuff, StartBuff::kDefence);
        play->Tap("Btn_Buff_Recover");
        EXPECT_EQ(BuffManager::Instance->nStartBuff, StartBuff::kSpeed);
        play->Tap("Btn_WatchAD");
        play->Tap("Btn_Buff_Attack");
        play->Tap("MonsterView/Btn_Bg");
        OpenPreBattle();
        EXPECT_FALSE(play->CanTap("Btn_WatchAD"));
        play->Tap("MonsterView/Btn_Start");
        EXPECT_EQ(BuffManager::Instance->nStartBuff, StartBuff::kAll);
    };
    EnterAtNightfall();
    takeAll();
    LoseNight();
    play->Tap("Btn_Revive");
    CloseReport();
    // The second pass again expects kDefence at its start, which fails if the first night's kAll
    // is carried over.
    takeAll();
}
