/*
 * Pins how rolls map to entries: with weights 0, 2, 0 and 3, roll 0 gives 10, 1-2 give 20 and 3-5
 * give 40.
 */
#include <vector>

#include <gmock/gmock.h>

#include "core/util/WeightedDraw.h"

TEST(WeightedDraw, TheFirstEntryOwnsTheZeroRollAndLaterOnesExactlyTheirWeight) {
    const std::vector<Weighted> entries{{10, 0}, {20, 2}, {30, 0}, {40, 3}};
    std::vector<int> picked;
    for (int roll = 0; roll <= 5; ++roll) picked.push_back(PickByWeight(entries, roll).value());
    EXPECT_THAT(picked, testing::ElementsAre(10, 20, 20, 40, 40, 40));
    EXPECT_EQ(PickByWeight({}, 0), std::nullopt);
}
