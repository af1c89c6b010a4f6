#include "business_day/DayTest.h"
#include "business_day/merchant/Bargain.h"
#include "business_day/shelves/ListingItem.h"
#include "core/tables/Constants.h"
#include "engine/draw/PaintOrder.h"
#include "engine/input/Input.h"
#include "engine/widgets/Button.h"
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

// Where each merchant's bag is drawn just now.
std::vector<std::pair<Node*, Rect>> DrawnBags() {
    std::vector<std::pair<Node*, Rect>> bags;
    for (const auto& [node, look] : PaintOrder(Game::Current().Root())) {
        if (node->name != "Image" || node->Parent()->name != "event") continue;
        bags.emplace_back(node->Parent(), Rect::Around(look.transform.position, node->Size() * look.transform.scale));
    }
    return bags;
}

// On the bag as drawn: it is round, and the corners of its picture show nothing of it.
bool OnTheBag(const Node& button, Vec2 point) {
    const Rect drawn = button.At("Image").CanvasRect();
    const Vec2 across = (point - drawn.Centre()) / (drawn.Size() / 2.f);
    return glm::dot(across, across) <= 1;
}

// A shelf's name or sign lies there, which are drawn over the bags and restock the shelf.
const HuoJIaItem* FaceAt(Vec2 point) {
    for (const HuoJIaItem* shelf : ListingManager::Shelves()) {
        for (const char* part : {"Label", "Sign"}) {
            const Node& face = shelf->GetNode().At(part);
            if (face.IsShown() && face.CanvasRect().Contains(point)) return shelf;
        }
    }
    return nullptr;
}

// Points on the round of the bag, its centre among them, that lie on the screen.
std::vector<Vec2> PointsOf(const Rect& bag) {
    std::vector<Vec2> points;
    for (const Vec2 toward :
         {Vec2{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0.7f, 0.7f}, {-0.7f, 0.7f}, {0.7f, -0.7f}}) {
        const Vec2 point = bag.Centre() + toward * bag.Size() * 0.3f;
        if (Rect::Canvas().Contains(point)) points.push_back(point);
    }
    return points;
}

class WalkingMerchantTest : public DayTest {
protected:
    void SetUp() override {
        DayTest::SetUp();
        OpenShop();
    }
};

// Only a shelf's name and sign are drawn over the bag, and there the shelf has the tap, as the eye would have it.
TEST_F(WalkingMerchantTest, TakesATapAnywhereOnItsBagAllDayOverShelvesBubblesAndCustomers) {
    int points = 0, missed = 0, faces = 0, restocks = 0;
    while (!Market().Is_Battle) {
        play->Wait(0.5f);
        const TapMap taps;
        for (const auto& [button, bag] : DrawnBags()) {
            for (const Vec2 point : PointsOf(bag)) {
                const Node* taker = taps.At(point);
                if (const HuoJIaItem* shelf = FaceAt(point)) {
                    ++faces;
                    restocks += taker == &shelf->GetNode().At("Btn_Shanjia");
                    continue;
                }
                ++points;
                // Where two bags overlap, either opens the merchant.
                if (!taker || taker->name != "event") ++missed;
            }
        }
    }
    EXPECT_GT(points, 500);
    EXPECT_EQ(missed, 0);
    EXPECT_GT(faces, 10);
    EXPECT_EQ(restocks, faces);
}

// The trail that the bag's button drags behind it yields to the shelves' restock buttons; the bag itself does not, but
// for a shelf's sign and name, which are drawn over it.
TEST_F(WalkingMerchantTest, LeavesTheShelvesTheirRestockingWhereOnlyItsTrailLies) {
    Input& pointer = Game::Current().Own<Input>();
    int trailed = 0, stolen = 0, onBags = 0, shelfTaken = 0, onFaces = 0, faceTaken = 0, tapped = 0;
    while (!Market().Is_Battle) {
        play->Step();
        const TapMap taps;
        std::vector<const Node*> buttons;
        for (const auto& [button, drawn] : DrawnBags()) {
            if (button->IsShown()) buttons.push_back(button);
        }
        for (const HuoJIaItem* shelf : ListingManager::Shelves()) {
            const Node& restock = shelf->GetNode().At("Btn_Shanjia");
            if (!restock.IsShown() || !restock.Require<Button>().Interactable()) continue;
            const Vec2 point = restock.CanvasRect().Centre();
            // Where the bag stands for taps, without its bobbing.
            const bool onBag =
                std::ranges::any_of(buttons, [&](const Node* button) { return OnTheBag(*button, point); });
            const bool inTrail =
                std::ranges::any_of(buttons, [&](const Node* button) { return button->CanvasRect().Contains(point); });
            const Node* taker = taps.At(point);
            if (FaceAt(point)) {
                ++onFaces;
                faceTaken += taker == &restock;
            } else if (onBag) {
                ++onBags;
                shelfTaken += taker == &restock;
            } else if (inTrail) {
                ++trailed;
                stolen += taker != &restock;
                if (tapped++ >= 3) continue;
                // As a finger does: the bag walks on between the press and the release.
                pointer.Press(point);
                play->Wait(0.1f);
                pointer.Release(point);
                play->Step();
                EXPECT_TRUE(play->Shown("ListingView"));
                if (play->Shown("ListingView")) play->Tap("ListingView/Btn_Close");
                if (play->Shown("EventWindow")) ADD_FAILURE() << "the merchant took a tap aimed at a shelf";
                if (play->Shown("EventWindow")) play->Tap("BtnCancel");
                break;
            }
        }
    }
    EXPECT_GT(trailed, 20);
    EXPECT_EQ(stolen, 0) << "of " << trailed;
    EXPECT_GT(onBags, 20);
    EXPECT_EQ(shelfTaken, 0);
    EXPECT_EQ(faceTaken, onFaces);
}

// A person sees the bag, and presses where it was a moment ago; it walks on under the finger before the release.
TEST_F(WalkingMerchantTest, OpensForAPressWhereTheBagWasJustDrawn) {
    Input& pointer = Game::Current().Own<Input>();
    for (int merchant = 0; merchant < 4; ++merchant) {
        const auto walking = [] {
            const auto bags = DrawnBags();
            return bags.size() == 1 && Rect::Canvas().Contains(bags[0].second.Centre() + bags[0].second.Size()) &&
                   Rect::Canvas().Contains(bags[0].second.Centre() - bags[0].second.Size());
        };
        ASSERT_TRUE(play->WaitFor(walking, 120));
        play->Wait(1);
        const auto [button, seen] = DrawnBags().at(0);
        if (!button->IsShown()) continue;
        play->Wait(0.2f);
        const Vec2 moved = DrawnBags().empty() ? Vec2{} : DrawnBags().at(0).second.Centre() - seen.Centre();
        // The side of the bag that it walks away from.
        const Vec2 aimed = seen.Centre() - glm::normalize(moved + Vec2{0.001f, 0}) * seen.Size().x * 0.3f;
        // Where only its trail lies over a shelf's restock button, the shelf has the tap.
        const bool overShelf = std::ranges::any_of(ListingManager::Shelves(), [&](const HuoJIaItem* shelf) {
            const Node& restock = shelf->GetNode().At("Btn_Shanjia");
            return restock.Require<Button>().Interactable() && restock.CanvasRect().Contains(aimed) &&
                   !OnTheBag(*button, aimed);
        });
        pointer.Press(aimed);
        play->Wait(0.15f);
        pointer.Release(aimed);
        play->Step();
        const char* opened = overShelf ? "ListingView" : "EventWindow";
        EXPECT_TRUE(play->Shown(opened)) << "merchant " << merchant << " aimed at " << aimed.x << "," << aimed.y;
        if (play->Shown("EventWindow")) play->Tap("BtnCancel");
        if (play->Shown("ListingView")) play->Tap("ListingView/Btn_Close");
    }
}

}  // namespace
