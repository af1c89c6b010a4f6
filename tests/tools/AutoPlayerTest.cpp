#include "core/save/LocalDataMgr.h"
#include "playtest/Play.h"
#include "playtest/auto/AutoPlayer.h"

namespace {

PlayOptions NewGame() {
    PlayOptions options;
    options.app.noSdk = true;
    options.app.game.seed = 1;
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

}  // namespace
