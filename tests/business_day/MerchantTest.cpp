#include "business_day/DayTest.h"
#include "business_day/merchant/Bargain.h"
#include "business_day/shelves/ListingItem.h"
#include "core/tables/Constants.h"
#include "engine/widgets/Text.h"

namespace {

class MerchantTest : public DayTest {
protected:
    void SetUp() override {
        DayTest::SetUp();
        OpenShop(R"("Battle_Time": 900)");
        ASSERT_TRUE(play->WaitFor([this] { return play->CanTap("event"); }, 300));
        const Node& button = play->Get("event");
        play->Tap("event");
        EXPECT_FALSE(button.IsShown());
    }

    int Price() { return std::stoi(play->Get<Text>("txtPrice").GetText()); }

    void Haggle(bool hit) {
        play->Tap("BtnKanjiaState");
        const Node &marker = play->Get("Slide"), &zone = play->Get("Region");
        const auto aimed = [&] { return std::abs(marker.LocalPosition().x - zone.LocalPosition().x) < 10; };
        if (hit) play->WaitFor(aimed, 3);
        play->Tap("BtnKanjia");
    }
};

TEST_F(MerchantTest, ABargainWonIsBoughtWithTheLastCoin) {
    Bargain expected(Price());
    for (int hit = 0; hit < 2; ++hit) {
        Haggle(true);
        expected.Hit();
        EXPECT_EQ(Price(), expected.Price());
    }
    EXPECT_FALSE(play->Shown("BtnKanjiaState"));

    Market().MarketCoin = Price() - 1;
    const std::string untouched = Saves().MarketJson();
    play->Tap("BtnAccept");
    play->Expect(TextOf(10056));
    EXPECT_EQ(Saves().MarketJson(), untouched);

    std::map<int, int> stock;
    for (const ListingItem* line : play->Get("EventWindow").GetAll<ListingItem>()) {
        const WuPingInfo& goods = *line->wupinInfo;
        stock.try_emplace(goods.WuPingID, WarehouseCount(goods.WuPingID)).first->second += goods.WuPingNumber;
    }
    Market().MarketCoin = Price();
    play->Tap("BtnAccept");
    EXPECT_EQ(Market().MarketCoin, 0);
    for (const auto& [item, count] : stock) EXPECT_EQ(WarehouseCount(item), count);
    EXPECT_EQ(MainManager::Instance().Temp_Day_Number, Constant(constant::kPurchasePrestige));
}

TEST_F(MerchantTest, AMissRestoresTheListPriceAndEndsTheHaggling) {
    const int listPrice = Price();
    Haggle(true);
    Haggle(false);
    EXPECT_EQ(Price(), listPrice);
    play->Expect("砍价失败");
    EXPECT_FALSE(play->Shown("BtnKanjiaState"));

    const float clock = Market().WorldTiem;
    play->Run("tap BtnCancel\n wait 2");
    EXPECT_EQ(Market().WorldTiem, clock + 2);
}

TEST_F(MerchantTest, CheaperGoodsComeInLargerLots) {
    for (int draw = 0; draw < 200; ++draw) {
        const StackList offer = DrawMerchantOffer();
        EXPECT_THAT(offer.size(), testing::AllOf(testing::Ge(1u), testing::Le(4u)));
        for (const auto& line : offer) {
            const auto [least, most] = line->Price == 20   ? std::pair(8, 15)
                                       : line->Price == 80 ? std::pair(3, 7)
                                                           : std::pair(1, 1);
            EXPECT_THAT(line->WuPingNumber, testing::AllOf(testing::Ge(least), testing::Le(most)));
            EXPECT_EQ(line->WuPingType, GoodsType::kShelfGoods);
        }
    }
}

}  // namespace
