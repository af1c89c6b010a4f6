/*
 * Puts the game through long automatic play and damaged input. One test replays a seed and
 * compares the resulting saves; two build up a save with random taps, damage either it or one
 * table, and start the game on the result; the last taps at random on prepared saves. In the
 * middle two, one generator supplies both damage and tap seeds, so the order of draws decides each
 * round.
 */
#include <fstream>
#include <sstream>

#include "core/save/LocalDataMgr.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "playtest/Monkey.h"
#include "playtest/auto/AutoPlayer.h"
#include "support/Mutations.h"
#include "support/PlayTest.h"

namespace {

std::string Contents(const std::filesystem::path& file) {
    std::ostringstream text;
    // The temporary stream lives until the statement ends; a file that can't be opened yields
    // empty text, not an error.
    text << std::ifstream(file).rdbuf();
    return text.str();
}

void WriteTable(const TemporaryFolder& assets, const std::filesystem::path& original, const std::string& text) {
    create_directories(assets.Path() / "tables");
    std::ofstream(assets.Path() / "tables" / original.filename()) << text;
}

class EnduranceTest : public PlayTest {
protected:
    // A save with something in most of its lists.
    std::string LivedInSave() {
        Enter(R"("CurrentDay": 7, "MarketLevel": 15, "MarketCoin": 90000, "MarketCaiLiao": 9000)");
        Monkey(*play, 3).Run(150);
        return Saves().MarketJson();
    }

    // The comparison is a factor of 0 or 1: the seed is 0, and so repeatable, unless Rounds(1)
    // exceeds 1, when googletest's seed is used.
    RandomGenerator random{static_cast<std::uint64_t>(testing::UnitTest::GetInstance()->random_seed()) *
                           (Rounds(1) > 1)};
};

}  // namespace

TEST_F(EnduranceTest, TheSameSeedAndTapsGiveTheSameGame) {
    const auto playOut = [this](std::uint64_t seed) {
        PlayOptions options = Offline(PastTutorial(R"("CurrentDay": 1)"));
        options.app.game.seed = seed;
        // Pinned, so that real time can't make two runs of one seed differ.
        options.app.game.wallClock = [] { return 1'800'000'000; };
        Launch(options);
        AutoPlayer(*play).PlayRun(2);
        return Saves().MarketJson();
    };
    const std::string first = playOut(11);
    EXPECT_EQ(playOut(11), first);
    // Shows that the seed matters; if it were ignored, the equality above would still hold.
    EXPECT_NE(playOut(12), first);
}

TEST_F(EnduranceTest, AMutatedSaveIsPlayableOrKeptAside) {
    const std::string save = LivedInSave();
    for (int round = 0; round < Rounds(12); ++round) {
        const Mutation mutation = MutateJson(save, random);
        SCOPED_TRACE(mutation.description);
        Launch(Offline(mutation.text));
        EXPECT_NO_THROW(Monkey(*play, random.Next()).Run(60));
    }
}

TEST_F(EnduranceTest, AMutatedTableStopsTheStartClearlyOrPlaysOn) {
    const std::string save = LivedInSave();
    const std::filesystem::path assets = Game::Current().AssetDir();
    const TemporaryFolder copy;
    for (const auto& entry : std::filesystem::directory_iterator(assets)) {
        // Links share the real assets; tables stays out because writing through a link would
        // change the originals.
        if (entry.path().filename() != "tables") create_symlink(entry, copy.Path() / entry.path().filename());
    }
    std::vector<std::filesystem::path> tables(std::filesystem::directory_iterator(assets / "tables"), {});
    // Directory order is unspecified; sorting lets the same draws pick the same tables.
    std::ranges::sort(tables);
    PlayOptions options = Offline(save);
    options.app.game.assetDir = copy.Path();
    int started = 0;

    for (int round = 0; round < Rounds(12); ++round) {
        // Undoes the previous round's damage, so that at most one table differs.
        for (const auto& original : tables) WriteTable(copy, original, Contents(original));
        const auto& table = tables[random.Range(0, static_cast<int>(tables.size()))];
        const Mutation mutation = MutateCsv(Contents(table), random);
        SCOPED_TRACE(table.filename().string() + ": " + mutation.description);
        WriteTable(copy, table, mutation.text);
        try {
            Launch(options);
            ++started;
            Monkey(*play, random.Next()).Run(40);
        } catch (const FatalError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(".csv"));
        } catch (const PlayFailure& failure) {
            // A broken reference shows when it is followed, as an error line.
            EXPECT_THAT(failure.what(), testing::AnyOf(testing::HasSubstr("the log has an error"),
                                                       testing::HasSubstr("would not load")));
        }
        Log::TakeErrors();
    }
    // The catches accept a failed start, so without this the test would pass even if no round got
    // into the game.
    EXPECT_GT(started, 0);
}

class MonkeyTest : public PlayTest, public testing::WithParamInterface<int> {};

TEST_P(MonkeyTest, FindsNoErrorAndNoDeadEnd) {
    const std::string saves[] = {
        "", PastTutorial(R"("CurrentDay": 1)"),
        PastTutorial(R"("CurrentDay": 1, "MarketLevel": 40, "MarketCoin": 9000000, "MarketCaiLiao": 900000)")};
    PlayOptions options = Offline(saves[GetParam()]);
    options.app.noSdk = GetParam() != 0;
    Launch(options);
    EXPECT_NO_THROW(Monkey(*play, GetParam()).Run(Rounds(1500)));
}

// Range excludes its end: 0, 1 and 2 index the saves and also seed the monkey, so another save
// needs a higher end.
INSTANTIATE_TEST_SUITE_P(Endurance, MonkeyTest, testing::Range(0, 3));
