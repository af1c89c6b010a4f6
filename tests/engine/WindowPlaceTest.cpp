#include <limits>

#include <gtest/gtest.h>

#include "engine/platform/WindowPlace.h"

using WindowPlace::Rect;

TEST(WindowPlace, ReadsOnlyFourWholeNumbersWithASize) {
    EXPECT_EQ(WindowPlace::Read(WindowPlace::Write({-50, 60, 700, 900})), (Rect{-50, 60, 700, 900}));
    for (const char* bad : {"", "1,2,3", "1,2,3,4,5", "1,2,0,4", "a,2,3,4", "1.5,2,3,4", "1,2,3,-4"}) {
        EXPECT_FALSE(WindowPlace::Read(bad)) << bad;
    }
}

constexpr int kMost = std::numeric_limits<int>::max(), kLeast = std::numeric_limits<int>::min();

// Two screens side by side, the second shorter, each less a panel along its top.
TEST(WindowPlace, StaysOnTheScreenThatHoldsItsMiddleOrComesBackToTheFirst) {
    const Rect screens[] = {{0, 30, 1280, 994}, {1280, 30, 1024, 738}};
    const struct {
        Rect left, opened;
    } cases[] = {
        {{50, 50, 700, 900}, {50, 50, 700, 900}},       // where it was
        {{1400, 100, 600, 900}, {1400, 30, 600, 738}},  // on the second, too tall for it
        {{1200, 40, 400, 500}, {1280, 40, 400, 500}},   // its middle on the second, its edge over the first
        {{5000, 5000, 500, 900}, {390, 77, 500, 900}},  // on a screen that is gone: in the middle of the first
        {{-10, -500, 3000, 200}, {0, 307, 1280, 440}},  // off every screen, too wide, and shorter than the game allows
        // A preferences file edited by hand can hold the largest numbers there are.
        {{kMost, kMost, kMost, kMost}, {0, 30, 1280, 994}},
        {{kLeast, kLeast, 500, 900}, {390, 77, 500, 900}},
    };
    for (const auto& [left, opened] : cases) {
        const Rect fitted = WindowPlace::Fit(left, screens, 216, 440);
        EXPECT_EQ(fitted, opened) << left.x << "," << left.y << " " << left.width << "x" << left.height << " opened at "
                                  << fitted.x << "," << fitted.y << " " << fitted.width << "x" << fitted.height;
    }
}
