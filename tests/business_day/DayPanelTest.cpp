/*
 * Drives the day panel through its buttons and compares the result with the market's saved state:
 * goods moving between warehouse and shelves, the recycled grid of stacks, and the price steps.
 * The tests start from the same save, with 130 units in the warehouse and 20 on shelf 2, so the
 * counts they expect follow from those two numbers.
 */
#include "business_day/YingYe.h"
#include "business_day/customers/CustomerCtr.h"
#include "business_day/day_panel/BtnHuoJia.h"
#include "business_day/day_panel/GoodsCell.h"
#include "business_day/day_panel/RecycledGrid.h"
#include "core/save/Warehouse.h"
#include "core/tables/DataManager.h"
#include "engine/widgets/ScrollView.h"
#include "support/BackOfficeTest.h"

namespace {

class DayPanelTest : public BackOfficeTest {
protected:
    static constexpr int kGoods = 1101;

    void OpenWithOneStockedShelf() {
        EnterRich(R"("WuPingDic": {"1101": {"WuPingNumber": 130}},
                     "HuoJiaWupinDic": {"2": {"WuPingID": 1101, "WuPingNumber": 20}})");
        OpenTool("Btn_DayPanel");
    }
    // An empty shelf may have no entry at all, which counts as 0.
    static int OnShelf(int shelf) {
        const auto goods = Market().HuoJiaWupinDic.find(KeyOf(shelf));
        return goods == Market().HuoJiaWupinDic.end() ? 0 : goods->second->WuPingNumber;
    }
    // In the order warehouse, shelf 1, shelf 2. Shelves are numbered from 1 but their buttons from
    // 0, so BtnHuoJia[0] is shelf 1.
    static std::vector<int> Counts() { return {WarehouseCount(kGoods), OnShelf(1), OnShelf(2)}; }
};

TEST_F(DayPanelTest, MovesGoodsAsTheLiveShelvesDo) {
    OpenWithOneStockedShelf();
    Taps({"Tab_ShangJia", "Cell[0]", "ShangJia/BtnHuoJia[0]"});
    // The shelf takes 100 of the 130 and leaves 30.
    EXPECT_THAT(Counts(), testing::ElementsAre(30, 100, 20));
    play->Tap("ShangJia/BtnHuoJia[1]");
    // Tapping the stocked shelf 2 sends its 20 back: 30 + 20 = 50.
    EXPECT_THAT(Counts(), testing::ElementsAre(50, 100, 0));
    Taps({"Cell[0]", "ShangJia/BtnHuoJia[11]"});
    EXPECT_EQ(WarehouseCount(kGoods), 50) << "a locked shelf takes nothing";

    const int coins = Market().MarketCoin;
    // Sells two units directly, without waiting for a customer, which leaves 98 of the 100 on
    // shelf 1.
    play->Get<BtnHuoJia>("ShangJia/BtnHuoJia[0]").SubWupinNum(2);
    EXPECT_EQ(Market().MarketCoin, coins + 2 * Data().ItemEntity.At(kGoods).Price);

    play->Relaunch();
    play->Tap("BtnLogin");
    EXPECT_THAT(Counts(), testing::ElementsAre(50, 98, 0));
    // After the relaunch customers must still buy from the shelf. A choice that opens meanwhile is
    // answered, or it could hold up the day.
    EXPECT_TRUE(play->WaitFor([this] {
        AnswerChoice();
        return OnShelf(1) < 98;
    }));
}

TEST_F(DayPanelTest, BooksHaveNoPriceAndStayInTheWarehouse) {
    OpenWithOneStockedShelf();
    constexpr int kBook = 1301;
    AddToWarehouse(kBook, 3);
    Taps({"Tab_ShangJia", "Tog_Book", "Cell[0]", "ShangJia/BtnHuoJia[0]"});
    play->Expect("不能上架");
    EXPECT_EQ(OnShelf(1), 0);
}

TEST_F(DayPanelTest, EveryStackInViewHasItsCellAfterAnyJump) {
    OpenWithOneStockedShelf();
    for (const std::string_view tab : {"Tab_CangKu", "Tab_ShangJia"}) {
        play->Tap(tab);
        ScrollView& scroll = play->Get<ScrollView>("mScrollrect");
        const RecycledGrid& grid = *scroll.GetNode().GetInParents<RecycledGrid>();
        // Down, back to the top, to a place between two rows, and far past the end, where the
        // scroll view stops at its own limit.
        for (const float offset : {900.f, 0.f, 345.f, 1e6f}) {
            scroll.SetOffset(offset);
            const Rect view = scroll.GetNode().CanvasRect();
            for (size_t i = 0; i < grid.mArr.size(); ++i) {
                const size_t row = i / 4, column = i % 4;
                // The centre of the stack's place, four to a row and 173 apart. At offset 0, stack
                // 5 is in row 1, column 1, so its centre is 259.5 from the left edge and 259.5
                // below the top.
                const Vec2 spot{view.low.x + 173 * (static_cast<float>(column) + 0.5f),
                                view.high.y + scroll.Offset() - 173 * (static_cast<float>(row) + 0.5f)};
                // At the very end the last stack must be in view, or the player could never reach
                // it.
                if (offset == 1e6f && i + 1 == grid.mArr.size()) {
                    EXPECT_TRUE(view.Contains(spot)) << tab;
                }
                if (!view.Contains(spot)) continue;
                EXPECT_TRUE(std::ranges::any_of(grid.GetNode().GetAll<GoodsCell>(),
                                                [&](const GoodsCell* cell) {
                                                    // Cells are reused, so being in the right place is
                                                    // not enough: the cell must be shown and hold this
                                                    // very stack.
                                                    return cell->IsShown() &&
                                                           cell->GetNode().CanvasRect().Contains(spot) &&
                                                           cell->Info == grid.mArr[i];
                                                }))
                    << tab << " at " << offset << ", stack " << i;
            }
        }
    }
}

TEST_F(DayPanelTest, PricingStopsAtTenStepsAndReachesTheCustomers) {
    OpenWithOneStockedShelf();
    // Asks a newly made customer each time. The comparison below needs passers-by to start from
    // the same ratio.
    const auto ratioOfPasserBy = [] {
        YingYe::instance->NewCustomer(true);
        return YingYe::instance->customers.back()->fBuyRatio;
    };
    const auto before = ratioOfPasserBy();
    Taps({"Tab_ShangJia", "Tog_Celue"});
    // One tap more than the ten steps allowed.
    for (int i = 0; i < 11; ++i) play->Tap("btnDown");
    EXPECT_EQ(Market().nCelveCount, -10);
    // Each step down adds one point to the ratio.
    EXPECT_EQ(ratioOfPasserBy(), before + 10);
    play->Tap("btnUp");
    // The surplus tap left nothing to make up for: one tap up leads straight from -10 to -9.
    EXPECT_EQ(Market().JiaGeCeLve, -9);
}

}  // namespace
