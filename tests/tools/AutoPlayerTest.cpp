#include "core/save/LocalDataMgr.h"
#include "playtest/Play.h"
#include "playtest/auto/AutoPlayer.h"

namespace {

PlayOptions NewGame(std::uint64_t seed = 1) {
    PlayOptions options;
    options.app.noSdk = true;
    options.app.game.seed = seed;
    return options;
}

TEST(AutoPlayer, CarefulPlayerFinishesTutorialAndBuilds) {
    Play play(NewGame());
    const RunResult result = AutoPlayer(play).PlayRun(2);

    EXPECT_FALSE(result.fell);
    EXPECT_EQ(result.days, 2);
    EXPECT_FALSE(Market().IsFirstGame);
    EXPECT_GT(Market().MarketLevel, 1);
}

TEST(AutoPlayer, IdlePlayerFallsEarlyAndStartsOver) {
    Play play(NewGame());
    AutoPlayer player(play, {.careful = false});

    const RunResult first = player.PlayRun(5);
    EXPECT_TRUE(first.fell);
    EXPECT_NE(first.ending, 0);

    const RunResult second = player.PlayRun(5);
    EXPECT_EQ(second.run, 2);
    EXPECT_TRUE(second.fell);
    EXPECT_NE(second.ending, first.ending);
}

// The grid is empty at every nightfall, so a newcomer who reads the screen for 20 s before placing anyone must still
// hold the first nights. The seeds are ones that fell when the monsters came sooner; waiting far too long still loses.
TEST(AutoPlayer, HesitantPlayerHoldsTheFirstFiveNights) {
    const struct {
        std::uint64_t seed;
        float hesitateSeconds;
        bool falls;
    } cases[] = {{24, 20, false}, {31, 20, false}, {40, 20, false}, {24, 45, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "seed " << c.seed << ", hesitating " << c.hesitateSeconds << " s");
        Play play(NewGame(c.seed));
        const RunResult result = AutoPlayer(play, {.hesitateSeconds = c.hesitateSeconds}, c.seed).PlayRun(6);
        EXPECT_EQ(result.fell, c.falls) << "on day " << result.days;
    }
}

}  // namespace
