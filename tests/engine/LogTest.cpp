#include <gmock/gmock.h>

#include "engine/base/Log.h"

TEST(Log, HandsOutEachErrorLineOnce) {
    Log::Info("fine");
    Log::Error("broken {}", 7);
    EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre("broken 7"));
    EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty());
}
