/*
 * Checks the building upgrades through their window: the price, the maximum level, and what a
 * higher level changes in the shop. UpgradesTest runs the same cases for three buildings, each
 * described by its tab, id, maximum and a way to reach its level. SupermarketTest starts with
 * plenty of money and looks at the effects on shelves, teams, customers and healing.
 */
#include "business_day/MainView.h"
#include "business_day/YingYe.h"
#include "business_day/shelves/HuoJIaItem.h"
#include "core/save/LocalDataMgr.h"
#include "core/tables/DataManager.h"
#include "core/tables/Lookups.h"
#include "engine/base/Format.h"
#include "engine/widgets/Text.h"
#include "support/PlayTest.h"

namespace {

struct Building {
    const char* tab;
    int id, maxLevel;
    // Gives a reference, so that a test can set the level as well as read it. It is a function
    // because the save it points into is loaded anew by each Enter, relaunch or crash.
    int& (*level)();
};

// The test names are made from this text, so a tab may hold only letters, digits and underscores.
void PrintTo(const Building& building, std::ostream* out) {
    *out << building.tab;
}

class UpgradesTest : public PlayTest, public testing::WithParamInterface<Building> {
protected:
    void OpenCard(int level) {
        Enter(R"("CurrentDay": 1)");
        // The level is set after Enter has loaded the save and before the card is opened, so the
        // card is filled from it.
        GetParam().level() = level;
        play->Tap("Btn_JianZu");
        play->Tap(Format("UpgradesView/{0}", GetParam().tab));
    }

    // Sets the purse to exactly these sums, whatever was left from before, and then tries the
    // upgrade.
    void UpgradeWith(int coins, int materials) {
        Market().MarketCoin = coins;
        Market().MarketCaiLiao = materials;
        play->Tap("BtnShengJi");
    }
};

class SupermarketTest : public PlayTest {
protected:
    void OpenCard(int level) {
        Enter(Format(R"("CurrentDay": 1, "MarketCoin": 90000000, "MarketCaiLiao": 900000, "MarketLevel": {0})", level));
        play->Tap("Btn_JianZu");
    }
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(
    Each, UpgradesTest,
    testing::Values(Building{"ChaoShi", BuildingId::kSupermarket, 50, []() -> int& { return Market().MarketLevel; }},
                    Building{"Battle", BuildingId::kDefence, 20, []() -> int& { return Market().BattleLevel; }},
                    Building{"PaiQian", BuildingId::kDispatch, 10, []() -> int& { return Buildings().PaiQianLevel; }}),
    testing::PrintToStringParamName());

TEST_P(UpgradesTest, RefusesUntilThePriceIsMetExactly) {
    OpenCard(2);
    const BuildingUpgradesData row = BuildingRow(GetParam().id, 2);
    // Both sums are one short, but only the coins are reported: they are checked first.
    UpgradeWith(row.ConsumeCoin - 1, row.ConsumeMaterial - 1);
    play->Expect("金币不足");
    EXPECT_FALSE(play->Shows("材料不足"));
    UpgradeWith(row.ConsumeCoin, row.ConsumeMaterial - 1);
    play->Expect("材料不足");
    // A refusal for materials must not have taken the coins, although there were enough of them.
    EXPECT_EQ(Market().MarketCoin, row.ConsumeCoin);
    EXPECT_EQ(GetParam().level(), 2);

    UpgradeWith(row.ConsumeCoin, row.ConsumeMaterial);
    // The card moves on to the price of the next step at once, that of level 3.
    EXPECT_EQ(play->Get<Text>("TxtCoinXiaoHao").GetText(), ToText(BuildingRow(GetParam().id, 3).ConsumeCoin));
    // The dispatch building is checked after an orderly relaunch, the other two after a crash,
    // which also shows that their upgrade was saved at once.
    GetParam().id == BuildingId::kDispatch ? play->Relaunch() : play->Crash();
    EXPECT_EQ(GetParam().level(), 3);
    EXPECT_EQ(Market().MarketCoin, 0);
    EXPECT_EQ(Market().MarketCaiLiao, 0);
}

TEST_P(UpgradesTest, StopsAtTheMaximum) {
    // One step below the maximum the card still sells; the single upgrade after this has to close
    // it.
    OpenCard(GetParam().maxLevel - 1);
    EXPECT_FALSE(play->Shows("满级"));
    UpgradeWith(90'000'000, 900'000);
    play->Expect(Format("{0}级", GetParam().maxLevel));
    play->Expect("满级");
    EXPECT_FALSE(play->Shown("BtnShengJi"));
}

TEST_F(SupermarketTest, ShelvesAndTeamsUnlockWhileTheWindowIsOpen) {
    OpenCard(1);
    for (int level = 2; level <= 15; ++level) {
        play->Tap("BtnShengJi");
        // The shelves are read while the upgrade window is still open, so they must follow each
        // level without the day being entered again.
        for (const HuoJIaItem* shelf : MainView::Instance->ItemPanel->GetAll<HuoJIaItem>()) {
            EXPECT_EQ(shelf->GetIs_Unlock(), shelf->Unlock_Level <= level) << level;
        }
        EXPECT_EQ(Market().Is_Unlock[2], level >= 10);
        EXPECT_EQ(Market().Is_Unlock[3], level >= 15);
    }
}

TEST_F(SupermarketTest, CustomersComeFasterAtOnce) {
    Enter(R"("CurrentDay": 1, "MarketCoin": 90000000, "MarketCaiLiao": 900000)");
    // Makes the pace after the upgrade known whichever row it reads: 1, against the 60 set below
    // for the time before it.
    for (BuildingUpgradesData& row : Data().mBuildingUpgrades.Sheet1) row.NumberOfCustomers = 1;
    Market().CustomerNum = 60;
    play->Wait(1);
    play->Tap("Btn_JianZu");
    play->Tap("BtnShengJi");
    play->Tap("UpgradesView/Btn_Bg");

    const size_t before = YingYe::instance->customers.size();
    play->Wait(4.5f);
    // At one customer a second, 4.5 seconds bring at least four. A wait still running at the old
    // 60 would bring too few.
    EXPECT_GE(YingYe::instance->customers.size(), before + 4);
}

namespace {

// Each level of the defences heals a little faster, so that the row never reads as an upgrade that gains nothing.
TEST_F(SupermarketTest, EveryLevelOfTheDefencesHealsFaster) {
    Enter(R"("CurrentDay": 1, "MarketCoin": 90000000, "MarketCaiLiao": 900000)");
    play->Tap("Btn_JianZu");
    play->Tap("UpgradesView/Battle");
    // Nineteen upgrades lead from level 1 to 20. The last level has no next value to compare, so
    // the loop stops before it.
    for (int level = 1; level < 20; ++level) {
        const std::string now = play->Get<Text>("Text_Recover_Time").ShownText();
        // Compares the texts as shown, so a gain too small to change the printed figure fails as
        // well.
        EXPECT_NE(play->Get<Text>("Text_Next_Recover_Time").ShownText(), now) << "level " << level;
        play->Tap("BtnShengJi");
    }
    EXPECT_EQ(Market().BattleLevel, 20);
}

}  // namespace
