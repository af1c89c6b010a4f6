#include <csignal>
#include <fstream>

#include <gmock/gmock.h>

#include "engine/storage/Preferences.h"
#include "playtest/TemporaryFolder.h"
#include "support/FullDisk.h"

namespace {

class PreferencesTest : public testing::Test {
protected:
    TemporaryFolder folder;
};

TEST_F(PreferencesTest, ValuesOutliveTheProgram) {
    const std::string awkward = "货架'); DROP TABLE preferences; --";
    {
        Preferences prefs(folder.Path());
        prefs.SetInt("int", -7);
        prefs.SetFloat("float", 0.7f);
        prefs.SetString(awkward, awkward);
        prefs.SetString("empty", "");
        prefs.SetInt("gone", 1);
        prefs.DeleteKey("gone");
    }
    const Preferences prefs(folder.Path());
    EXPECT_EQ(prefs.GetInt("int"), -7);
    EXPECT_EQ(prefs.GetFloat("float"), 0.7f);
    EXPECT_EQ(prefs.GetString(awkward), awkward);
    EXPECT_EQ(prefs.GetString("empty", "fallback"), "");
    EXPECT_FALSE(prefs.HasKey("gone"));
    EXPECT_EQ(prefs.GetInt(awkward, 5), 5);
}

TEST_F(PreferencesTest, AKillInsideATransactionLeavesTheOldState) {
    const auto dieWhileWriting = [&] {
        Preferences prefs(folder.Path());
        prefs.SetString("first", "old");
        prefs.Transaction([&] {
            prefs.SetString("first", "new");
            prefs.SetString("second", std::string(8 << 20, 'x'));  // too large for the cache, so it reaches the disk
            std::raise(SIGKILL);
        });
    };
    EXPECT_EXIT(dieWhileWriting(), testing::KilledBySignal(SIGKILL), "");

    const Preferences prefs(folder.Path());
    EXPECT_EQ(prefs.GetString("first"), "old");
    EXPECT_FALSE(prefs.HasKey("second"));
}

TEST_F(PreferencesTest, AFailedWriteIsReportedAndChangesNothing) {
    Preferences prefs(folder.Path());
    prefs.SetInt("coins", 1);
    {
        const FullDisk fullDisk;
        EXPECT_FALSE(prefs.SetInt("coins", 2));
        EXPECT_FALSE(prefs.Transaction([&] { prefs.DeleteKey("coins"); }));
    }
    EXPECT_THROW(prefs.Transaction([&] {
        prefs.SetInt("coins", 3);
        throw std::logic_error("half way");
    }),
                 std::logic_error);
    EXPECT_EQ(prefs.GetInt("coins"), 1);
    EXPECT_TRUE(prefs.SetInt("coins", 4));
}

TEST_F(PreferencesTest, AFullDiskAtStartStillShowsTheSave) {
    Preferences(folder.Path()).SetInt("coins", 9);
    const FullDisk fullDisk;
    Preferences prefs(folder.Path());
    EXPECT_FALSE(prefs.WasSetAside());
    EXPECT_EQ(prefs.GetInt("coins"), 9);
    EXPECT_FALSE(prefs.SetInt("coins", 10));
}

TEST_F(PreferencesTest, ADamagedDatabaseIsSetAside) {
    const std::string garbage(5000, '?');
    for (const char* aside : {"preferences.db.damaged-1", "preferences.db.damaged-2"}) {
        std::ofstream(folder.Path() / "preferences.db") << garbage;
        Preferences prefs(folder.Path());
        EXPECT_TRUE(prefs.WasSetAside());
        EXPECT_TRUE(prefs.SetInt("coins", 1));
        EXPECT_EQ(std::filesystem::file_size(folder.Path() / aside), garbage.size());
    }
}

TEST_F(PreferencesTest, ASecondCopyIsTurnedAway) {
    const Preferences first(folder.Path());
    EXPECT_THAT([&] { Preferences second(folder.Path()); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
}

}  // namespace
