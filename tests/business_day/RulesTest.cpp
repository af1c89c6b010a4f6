/*
 * Checks the day's calculations on plain values, with no game launched: customer intervals and
 * path, prices, votes and bargaining.
 */
#include <gtest/gtest.h>

#include "business_day/customers/CustomerPath.h"
#include "business_day/events/Commissions.h"
#include "business_day/events/DayEvents.h"
#include "business_day/merchant/Bargain.h"
#include "business_day/shelves/HuoJIaItem.h"

TEST(CustomerInterval, JumpsUpToItsBaseButOnlyCreepsDown) {
    EXPECT_FLOAT_EQ(NextCustomerInterval(0.5f, 4, 0), 4);
    // Traffic of 100 halves the base of 4. An interval of 0.5 jumps up to that 2, while one of 4
    // comes down by just 0.01.
    EXPECT_FLOAT_EQ(NextCustomerInterval(0.5f, 4, 100), 2);
    EXPECT_FLOAT_EQ(NextCustomerInterval(4, 4, 100), 3.99f);
    EXPECT_FLOAT_EQ(NextCustomerInterval(2, 4, 0), 4);
}

TEST(CustomerInterval, RuinousTrafficThinsCustomersOutWithoutEndingThem) {
    // At -100 a plain division would be by zero; the interval stops growing at ten times its base.
    for (const float traffic : {-100.f, -150.f}) EXPECT_FLOAT_EQ(NextCustomerInterval(4, 4, traffic), 40);
}

TEST(CustomerPath, HasFiveLegs) {
    using enum EM_CustDir;
    const std::vector<Vec2> path{{9, 0}, {5, 0}, {5, 4}, {-5, 4}, {-5, -1}, {9, -1}};
    std::vector<EM_CustDir> legs{left};
    Vec2 position = path[0];
    for (int step = 0; step < 1000 && !HasLeft(legs.back(), position, path); ++step) {
        position += Heading(legs.back()) * 0.3f;
        if (const auto next = NextDirection(legs.back(), position, path); next != legs.back()) legs.push_back(next);
    }
    EXPECT_EQ(legs, (std::vector{left, up, left, down, right}));
    // A step of 0.3 can overshoot the end by nearly its own length.
    EXPECT_NEAR(position.x, 9, 0.31f);
    EXPECT_NEAR(position.y, -1, 0.3f);
}

TEST(Prices, AreTruncated) {
    EXPECT_EQ(UnitPrice(10, 20), 12);
    EXPECT_EQ(UnitPrice(7, 10), 7);
    EXPECT_EQ(UnitPrice(27, -60 - 60), 0);  // a story's cut and a paper's, each within its cell's range
    EXPECT_EQ(HandInPay(20, 5, 10), 60);
    EXPECT_EQ(HandInPay(15, 3, 7), 24);
}

TEST(StoryVotes, ATieGoesToTheOptionFirstChosenLatest) {
    EXPECT_EQ(WinningVote({{"1", 2}, {"3", 2}, {"2", 1}}), "3");
    EXPECT_EQ(WinningVote({{"3", 2}, {"1", 2}}), "1");
    EXPECT_EQ(WinningVote({}), "");
}

TEST(Bargain, TakesATenthOffTwiceWithHalvesGoingUp) {
    Bargain bargain(95);
    bargain.Hit();
    // 95 less a tenth is 85.5, so 86; the second tenth comes off the lowered price, giving 77, not
    // 76.
    EXPECT_EQ(bargain.Price(), 86);
    EXPECT_TRUE(bargain.CanGoOn());
    bargain.Hit();
    EXPECT_EQ(bargain.Price(), 77);
    EXPECT_FALSE(bargain.CanGoOn());
}
