/*
 * Plays the shop's day through taps, direct calls and waits, and compares shelves, warehouse,
 * coins and the counter on the screen. A unit taken off a shelf with SubWupinNum pays into
 * MarketCoin at once, while the counter follows when the coin lands, so several tests wait between
 * a sale and a look at the counter. Tests that go through Crash and LogIn show what had been
 * stored by then.
 */
#include <regex>

#include "business_day/DayTest.h"
#include "business_day/MainView.h"
#include "business_day/customers/CustomerCtr.h"
#include "core/dialogs/TipsManager.h"
#include "core/flow/GameTotalCtr.h"
#include "engine/widgets/Text.h"

namespace {

class ShopTest : public DayTest {
protected:
    // Every shelf is open and full, and one customer at a time comes in.
    void OpenFullShop() {
        OpenShop(R"("MarketLevel": 15)", [] {
            for (size_t kind = 0; kind < 20; ++kind) AddToWarehouse(Goods(kind).Id, 200);
        });
        // With the day marked as over, no customers arrive by themselves, so the units sold are
        // those of the visitor a test calls in.
        Market().Is_Battle = true;
    }

    // The units that one customer buys on a whole visit.
    int UnitsBoughtWith(float buyRatio) {
        const int before = UnitsOnShelves();
        // Needs an empty shop: back() must be the visitor just added, and the wait ends only when
        // nobody is left.
        YingYe::instance->NewCustomer(false);
        YingYe::instance->customers.back()->fBuyRatio = buyRatio;
        EXPECT_TRUE(play->WaitFor([] { return YingYe::instance->customers.empty(); }, 60));
        return before - UnitsOnShelves();
    }

    // The node names count shelves from 1 and Shelf() counts from 0, so BtnHuoJia3 is Shelf(2).
    void Restock(const std::string& shelf, const ItemData& goods) {
        play->Tap(shelf + "/Btn_Shanjia");
        for (Node* tile : play->Get("ListingView/Content").Children()) {
            if (tile->At<Text>("TxtName").ShownText() == TextOf(goods.Id)) play->Tap(*tile);
        }
        play->Tap("ListingView/Btn_OK");
    }
};

TEST_F(ShopTest, ADayPaysWhatItAnnouncesAndEndsAtNightfall) {
    OpenShop(R"("Battle_Time": 125)");
    const int coins = Market().MarketCoin, units = UnitsOnShelves();
    // 125 seconds read as 2 minutes and 5, with no zero put before the 5.
    play->Expect("2:5");
    play->Expect("提前战斗");

    ASSERT_TRUE(play->WaitFor([] { return Market().Is_Battle; }, 130));
    play->Expect("侵袭来袭");
    play->Expect("怪物来了，快跑！");
    // Gives the last customers time to leave and the coins time to land, while the clock must stay
    // at 125.
    play->Wait(15);
    EXPECT_EQ(Market().WorldTiem, 125);
    EXPECT_THAT(YingYe::instance->customers, testing::IsEmpty());

    int sales = 0, income = 0;
    const std::regex sale("顾客购买了.*,进账(\\d+)");
    for (const std::string& line : TipsManager::Lines()) {
        if (std::smatch match; std::regex_match(line, match, sale)) ++sales, income += std::stoi(match[1]);
    }
    // Each sale line stands for one unit, so lines and missing units must agree; the floor of 20
    // keeps a day without sales from passing.
    EXPECT_GT(sales, 20);
    EXPECT_EQ(units - UnitsOnShelves(), sales);
    EXPECT_EQ(Market().MarketCoin - coins, income);
    EXPECT_EQ(play->Get<Text>("Txt_KoubeiLevel").GetText(), ToText(Market().MarketCoin));

    Relaunch();
    play->Expect("侵袭来袭");
    EXPECT_FALSE(play->Shown("Txt_Battle_Time"));
}

TEST_F(ShopTest, ThePathReachesEveryShelfOnce) {
    OpenFullShop();
    ASSERT_GE(ListingManager::Shelves().size(), 12u);
    UnitsBoughtWith(100);
    // The shelves start with 100 units, and a buy ratio of 100 takes one at each stop, so 99 shows
    // that no shelf was passed by or served twice.
    for (const HuoJIaItem* shelf : ListingManager::Shelves()) EXPECT_EQ(shelf->Count(), 99) << shelf->Index_ID;
}

TEST_F(ShopTest, DayModifiersChangeWhatIsSoldAndEarned) {
    OpenFullShop();
    BuffManager& buffs = *BuffManager::Instance;
    buffs.fDoubleBuyPer = 101;
    EXPECT_EQ(UnitsBoughtWith(100), 2 * std::ssize(ListingManager::Shelves()));

    // The first shelf on the way is declined, and that ends the shopping.
    const int firstType = Data().ItemEntity.At(Shelf(10).WuPingInfoDate->WuPingID).EntryType;
    buffs.dicSaleAdd[firstType] = 101;
    EXPECT_EQ(UnitsBoughtWith(100), 0);

    const ItemData& goods = Data().ItemEntity.At(Shelf(0).WuPingInfoDate->WuPingID);
    buffs.dicPriceAdd[goods.EntryType] = 60;
    // The two rises are added, not multiplied: 60 + 40 doubles the price, where 1.6 times 1.4
    // would make it 2.24 times as high.
    buffs.fPriceAddPer = 40;
    const int coins = Market().MarketCoin;
    Shelf(0).SubWupinNum(1);
    play->Wait(2);
    EXPECT_EQ(Market().MarketCoin, coins + 2 * goods.Price);
}

TEST_F(ShopTest, ASaleIsPaidAtOnceAndTheCounterTakesItInAsTheCoinLands) {
    OpenShop();
    const int income = SaleIncome(Shelf(0).WuPingInfoDate->WuPingID, 1), coins = Market().MarketCoin;
    const int units = Shelf(0).Count();
    const auto counter = [this] { return play->Get<Text>("Txt_KoubeiLevel").GetText(); };
    Shelf(0).SubWupinNum(1);
    EXPECT_EQ(Market().MarketCoin, coins + income);
    EXPECT_EQ(counter(), ToText(coins));
    // A save point while the coin is in the air keeps the unit and its income together.
    Saves().Save_locality_Data();
    play->Crash();
    LogIn();
    EXPECT_EQ(Shelf(0).Count(), units - 1);
    EXPECT_EQ(Market().MarketCoin, coins + income);

    // Whatever cuts the flight short, the income counts once.
    Shelf(0).SubWupinNum(1);
    MainView::Instance->SetActive(false);
    play->Wait(2);
    MainView::Instance->SetActive(true);
    EXPECT_EQ(Market().MarketCoin, coins + 2 * income);
    EXPECT_EQ(counter(), ToText(Market().MarketCoin));

    // Coins spent before they land land at once, and the counter never goes below what is left.
    Market().MarketCoin = 0;
    Shelf(0).SubWupinNum(1);
    // The spending takes the whole income while its coin is still flying; the time for its landing
    // must not raise the counter again.
    Saves().Set_Coin(-income);
    EXPECT_EQ(counter(), "0");
    play->Wait(2);
    EXPECT_EQ(Market().MarketCoin, 0);
    EXPECT_EQ(counter(), "0");
}

// A window holds the pause, which would freeze a coin in the air: the counter behind the window would then show less
// than the window does.
TEST_F(ShopTest, AWindowThatPausesTheDayLandsTheCoinsInTheAir) {
    OpenShop();
    const int coins = Market().MarketCoin;
    Shelf(0).SubWupinNum(1);
    // Without a coin in flight, the check for zero below would prove nothing.
    ASSERT_GT(MainManager::Instance().CoinsInFlight(), 0);
    play->Tap("Btn_JianZu");
    play->Until("UpgradesView");
    EXPECT_EQ(MainManager::Instance().CoinsInFlight(), 0);
    EXPECT_EQ(play->Get<Text>("Txt_KoubeiLevel").GetText(), ToText(Market().MarketCoin));
    EXPECT_GT(Market().MarketCoin, coins);
}

TEST_F(ShopTest, ANewGameFillsItsOpenShelvesInOrder) {
    OpenShop("", [] {
        EmptyWarehouse();
        AddToWarehouse(Goods(0).Id, 250);
        AddToWarehouse(Goods(1).Id, 30);
    });
    // A shelf holds 100, so 250 leaves 150 in the warehouse; the next shelf takes the next kind
    // rather than more of the first.
    EXPECT_EQ(Shelf(0).Count(), 100);
    EXPECT_EQ(Shelf(1).Count(), 30);
    EXPECT_EQ(WarehouseCount(Goods(0).Id), 150);
    EXPECT_EQ(Shelf(3).GetState(), ShangJiaItemState::KongXian);
    EXPECT_EQ(Shelf(4).GetState(), ShangJiaItemState::WeiJieSuo);
    EXPECT_FALSE(play->CanTap("BtnHuoJia5/Btn_Shanjia"));
}

TEST_F(ShopTest, RestockingReturnsTheRemainderAndSurvivesARelaunch) {
    OpenShop("", EmptyWarehouse);
    AddToWarehouse(Goods(0).Id, 250);
    AddToWarehouse(Goods(1).Id, 1);

    Restock("BtnHuoJia3", Goods(0));
    Shelf(2).SubWupinNum(10);
    // The 90 units left on the shelf go back before it is filled anew: 150 + 90 - 100 = 140.
    Restock("BtnHuoJia3", Goods(0));
    EXPECT_EQ(Shelf(2).Count(), 100);
    EXPECT_EQ(WarehouseCount(Goods(0).Id), 140);

    Restock("BtnHuoJia1", Goods(1));
    Shelf(0).SubWupinNum(1);
    EXPECT_EQ(Shelf(0).GetState(), ShangJiaItemState::ShouQing);

    // The first relaunch finds the shelf full, the second finds it without the 10 units sold in
    // between. The sold-out shelf comes back as empty.
    for (const int left : {100, 90}) {
        Relaunch();
        EXPECT_EQ(Shelf(2).Count(), left);
        EXPECT_EQ(Shelf(0).GetState(), ShangJiaItemState::KongXian);
        Shelf(2).SubWupinNum(10);
    }
}

TEST_F(ShopTest, StockingWhileTheClockStandsIsStoredWithinFiveSeconds) {
    for (const bool nightfall : {true, false}) {
        SCOPED_TRACE(nightfall ? "after nightfall" : "under a window that holds the pause");
        OpenShop(nightfall ? R"("Is_Battle": true)" : "", EmptyWarehouse);
        AddToWarehouse(Goods(0).Id, 250);
        Restock("BtnHuoJia3", Goods(0));
        if (!nightfall) play->Tap("Btn_Chanku");
        // The day's clock does not advance in either case, so storing must not depend on it; after
        // the crash only what was stored is left.
        play->Wait(5);
        play->Crash();
        LogIn();
        EXPECT_EQ(Shelf(2).Count(), 100);
        EXPECT_EQ(WarehouseCount(Goods(0).Id), 150);
    }
}

TEST_F(ShopTest, ASelectionThatWasCancelledIsNotStockedLater) {
    OpenShop("", EmptyWarehouse);
    AddToWarehouse(Goods(0).Id, 5);
    play->Run(
        "tap BtnHuoJia1/Btn_Shanjia\n tap ListingView/ListingItem\n tap ListingView/Btn_Close\n"
        "tap BtnHuoJia2/Btn_Shanjia\n tap ListingView/Btn_OK");
    EXPECT_EQ(UnitsOnShelves(), 0);
}

TEST_F(ShopTest, ARunResetLeavesNoOldGoodsOnAnyShelf) {
    OpenFullShop();
    Shelf(0).SubWupinNum(1);
    GameTotalCtr::Instance->GameReset();
    for (const HuoJIaItem* shelf : ListingManager::Shelves()) {
        const auto saved = Market().HuoJiaWupinDic.find(shelf->Index_ID);
        // Compares pointers: the shelf must hold the very record in HuoJiaWupinDic, or nullptr
        // where there is none, so a record kept from before the reset fails even with equal
        // contents.
        EXPECT_EQ(shelf->WuPingInfoDate, saved == Market().HuoJiaWupinDic.end() ? nullptr : saved->second);
        EXPECT_EQ(shelf->Count() > 0, shelf->Unlock_Level == 1);
    }
}

TEST_F(ShopTest, TheWarehouseListsEachKindByGradeDownToItsLastTile) {
    OpenShop();
    EmptyWarehouse();
    const auto books = Data().mItem.Where([](const auto& item) { return item.Type == GoodsType::kBook; });
    // The higher grade goes in first, so a list in order of arrival would fail.
    AddToWarehouse(books.back()->Id, 2);
    AddToWarehouse(books.front()->Id, 1);
    ASSERT_LT(books.front()->Grade, books.back()->Grade);

    play->Tap("Btn_Chanku");
    const float clock = Market().WorldTiem;
    Node& tiles = play->Get("StashView/Content");
    play->Tap(*tiles.Children().back());
    EXPECT_THAT(play->Get<Text>("Txt_Price").GetText(), testing::MatchesRegex("价格：[0-9]+"));

    play->Tap("Tog_Material");
    EXPECT_EQ(tiles.ChildCount(), 0u);
    EXPECT_FALSE(play->Shown("Obj_Item"));

    play->Tap("Tog_Book");
    ASSERT_EQ(tiles.ChildCount(), 2u);
    play->Tap(tiles.Child(0));
    play->Expect(TextOf(books.front()->EffectDescr));
    play->Expect("价格：不可出售");

    play->Wait(3);
    EXPECT_EQ(Market().WorldTiem, clock);
    // More than two tiles after reopening show that the book filter was dropped.
    play->Run("tap Btn_OnClose\n tap Btn_Chanku");
    EXPECT_GT(tiles.ChildCount(), 2u);
}

}  // namespace
