#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/storage/Preferences.h"
#include "playtest/TemporaryFolder.h"
#include "support/DamagedDisk.h"
#include "support/ForeignLock.h"
#include "support/FullDisk.h"
#include "support/ReadOnlyFolder.h"

namespace {

namespace fs = std::filesystem;

// As `chattr +i` does. Needs root and a file system that knows the flag.
void SetImmutable(const fs::path& path, bool on) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    int flags = 0;
    ioctl(descriptor, FS_IOC_GETFLAGS, &flags);
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    ioctl(descriptor, FS_IOC_SETFLAGS, &flags);
    close(descriptor);
}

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
        EXPECT_FALSE(prefs.Transaction([&] { prefs.SetInt("coins", 2); }));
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

// The game holds the save from its start to its end, so another program can neither change it nor read it half
// written meanwhile, and is turned away at once.
TEST_F(PreferencesTest, AnotherProgramCannotTakeTheSaveWhileTheGameHasIt) {
    Preferences prefs(folder.Path());
    prefs.SetInt("coins", 1);
    sqlite3* other = nullptr;
    sqlite3_open_v2((folder.Path() / "preferences.db").c_str(), &other, SQLITE_OPEN_READWRITE, nullptr);
    for (const char* sql : {"BEGIN IMMEDIATE", "SELECT value FROM preferences"}) {
        EXPECT_EQ(sqlite3_exec(other, sql, nullptr, nullptr, nullptr), SQLITE_BUSY) << sql;
    }
    sqlite3_close(other);
    EXPECT_TRUE(prefs.SetInt("coins", 2));
    EXPECT_FALSE(prefs.WasLockedOut());
    // Nothing maps a file beside the database: a file that stops taking writes fails a write, and faults no map.
    EXPECT_FALSE(fs::exists(folder.Path() / "preferences.db-shm"));
}

// The lines of the log since `from` lines ago that contain `text`.
int LoggedSince(size_t from, std::string_view text) {
    const std::vector<Log::Line> lines = Log::Recent();
    return static_cast<int>(
        std::count_if(lines.begin() + static_cast<std::ptrdiff_t>(std::min(from, lines.size())), lines.end(),
                      [&](const Log::Line& line) { return line.text.find(text) != std::string::npos; }));
}

// A save point comes every few seconds, and a disk that takes none of them would fill the log with the same line.
TEST_F(PreferencesTest, ARunOfFailedWritesIsLoggedOnceAndSoIsItsEnd) {
    Preferences prefs(folder.Path());
    prefs.SetInt("coins", 1);
    for (int run = 0; run < 2; ++run) {
        const size_t before = Log::Recent().size();
        {
            const FullDisk fullDisk;
            for (int save = 0; save < 4; ++save) {
                EXPECT_FALSE(prefs.Transaction([&] { prefs.SetInt("coins", save); }));
                EXPECT_FALSE(prefs.SetInt("coins", save));
            }
        }
        EXPECT_TRUE(prefs.SetInt("coins", 2));
        EXPECT_TRUE(prefs.SetInt("coins", 3));
        EXPECT_EQ(LoggedSince(before, "could not be written"), 1);
        EXPECT_EQ(LoggedSince(before, "can be written again"), 1);
    }
}

// A lock that is already held when the game starts leaves it only a connection for reading, whose writes are refused
// as read only: the lock is still what keeps them out, and the save is neither set aside nor blamed on the disk. A
// setting written meanwhile is read back as written, and goes with the next transaction once the lock is gone, as it
// does after a full disk.
TEST_F(PreferencesTest, AWriteThatFailsIsKeptAndStoredWithTheNextTransaction) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<void>(const fs::path&)> hold;
        bool atStart, lockedOut;
    };
    const auto lock = [](std::string_view take) {
        return [take](const fs::path& data) { return std::make_shared<ForeignLock>(data / "preferences.db", take); };
    };
    const Case cases[] = {
        {"a write lock", lock(ForeignLock::kWriteLock), true, true},
        {"the whole database", lock(ForeignLock::kWholeDatabase), true, true},
        {"a full disk", [](const fs::path&) { return std::make_shared<FullDisk>(); }, false, false},
    };
    for (const Case& held : cases) {
        SCOPED_TRACE(held.name);
        const TemporaryFolder data;
        {
            Preferences before(data.Path());
            before.SetInt("coins", 1);
            before.SetFloat("music", 0.8f);
            before.SetInt("heads", 1);
        }
        std::shared_ptr<void> holding = held.atStart ? held.hold(data.Path()) : nullptr;
        {
            Preferences prefs(data.Path());
            if (!holding) holding = held.hold(data.Path());
            EXPECT_FALSE(prefs.WasSetAside());
            EXPECT_EQ(prefs.GetInt("coins"), 1);
            const auto began = std::chrono::steady_clock::now();
            EXPECT_FALSE(prefs.SetFloat("music", 0));
            EXPECT_FALSE(prefs.DeleteKey("heads"));
            // Not a frame's worth of waiting for both.
            EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::milliseconds(16));
            EXPECT_EQ(prefs.WasLockedOut(), held.lockedOut);
            EXPECT_FALSE(prefs.IsReadOnly());
            EXPECT_EQ(prefs.GetFloat("music", 1), 0);
            EXPECT_FALSE(prefs.HasKey("heads"));
            EXPECT_TRUE(prefs.HasUnstored());
            EXPECT_FALSE(prefs.Transaction([&] { prefs.SetInt("coins", 2); }));
            EXPECT_TRUE(prefs.HasUnstored());

            holding.reset();
            EXPECT_TRUE(prefs.Transaction([&] { prefs.SetInt("coins", 3); }));
            EXPECT_FALSE(prefs.HasUnstored());
            EXPECT_FALSE(prefs.WasLockedOut());
        }
        const Preferences after(data.Path());
        EXPECT_EQ(after.GetInt("coins"), 3);
        EXPECT_EQ(after.GetFloat("music", 1), 0);
        EXPECT_FALSE(after.HasKey("heads"));
    }
}

// A program that had the save open first keeps it open after its transaction ends, and the game's writes wait for no
// more than the transaction. Once that program has gone the game has the save to itself again.
TEST_F(PreferencesTest, AWriteWaitsForAnotherProgramsTransactionAndNotForTheProgram) {
    Preferences(folder.Path()).SetFloat("music", 0.8f);
    const fs::path database = folder.Path() / "preferences.db";
    auto other = std::make_unique<ForeignLock>(database);
    Preferences prefs(folder.Path());
    EXPECT_FALSE(prefs.SetFloat("music", 0));
    EXPECT_TRUE(prefs.WasLockedOut());
    other->Release();
    EXPECT_TRUE(prefs.Transaction([&] { prefs.SetInt("coins", 3); }));
    EXPECT_FALSE(prefs.HasUnstored());
    // What another program finds there: the value, or nothing when it may not read.
    const auto stored = [&](const char* key) {
        sqlite3* probe = nullptr;
        sqlite3_open_v2(database.c_str(), &probe, SQLITE_OPEN_READONLY, nullptr);
        std::string value = "busy";
        const auto take = [](void* into, int, char** values, char**) {
            *static_cast<std::string*>(into) = values[0];
            return 0;
        };
        const std::string sql = fmt::format("SELECT value FROM preferences WHERE key = '{}'", key);
        if (sqlite3_exec(probe, sql.c_str(), take, &value, nullptr) != SQLITE_OK) value = "busy";
        sqlite3_close(probe);
        return value;
    };
    EXPECT_EQ(stored("music"), "0.0");
    EXPECT_EQ(stored("coins"), "3");
    other.reset();
    EXPECT_TRUE(prefs.SetInt("coins", 4));
    EXPECT_EQ(stored("coins"), "busy");
}

// The title screen has no save point, so a setting changed there that had to wait is stored as the game ends.
TEST_F(PreferencesTest, AWriteThatWaitsIsStoredAtTheEndIfNoTransactionCame) {
    Preferences(folder.Path()).SetFloat("music", 0.8f);
    {
        auto other = std::make_unique<ForeignLock>(folder.Path() / "preferences.db");
        Preferences prefs(folder.Path());
        EXPECT_FALSE(prefs.SetFloat("music", 0));
        other.reset();
    }
    EXPECT_EQ(Preferences(folder.Path()).GetFloat("music", 1), 0);
}

// A later write of the same key that goes through is what stands, and the next transaction leaves it so.
TEST_F(PreferencesTest, AWriteThatGoesThroughReplacesTheOneThatWaits) {
    Preferences prefs(folder.Path());
    {
        const FullDisk fullDisk;
        EXPECT_FALSE(prefs.SetInt("heads", 0));
    }
    EXPECT_TRUE(prefs.SetInt("heads", 1));
    EXPECT_FALSE(prefs.HasUnstored());
    EXPECT_TRUE(prefs.Transaction([] {}));
    EXPECT_EQ(prefs.GetInt("heads"), 1);
}

TEST_F(PreferencesTest, AFullDiskAtStartStillShowsTheSaveAndTakesWritesOnceThereIsRoom) {
    Preferences(folder.Path()).SetInt("coins", 9);
    {
        std::optional<FullDisk> fullDisk(std::in_place);
        Preferences prefs(folder.Path());
        EXPECT_FALSE(prefs.WasSetAside());
        EXPECT_FALSE(prefs.IsReadOnly());
        EXPECT_EQ(prefs.GetInt("coins"), 9);
        EXPECT_FALSE(prefs.SetInt("coins", 10));

        fullDisk.reset();
        EXPECT_TRUE(prefs.Transaction([&] { prefs.SetInt("coins", 11); }));
    }
    EXPECT_EQ(Preferences(folder.Path()).GetInt("coins"), 11);
}

TEST_F(PreferencesTest, AReadThatFailsInsideATransactionFailsItAlone) {
    Preferences(folder.Path()).SetString("kept", "old");
    Preferences prefs(folder.Path());
    const auto copy = [&] { prefs.SetString("copy", prefs.GetString("kept")); };
    {
        const DamagedDisk damaged(folder.Path() / "preferences.db");
        // The first fails to write, and the next to read.
        const size_t before = Log::Recent().size();
        EXPECT_FALSE(prefs.Transaction(copy));
        EXPECT_FALSE(prefs.Transaction(copy));
        EXPECT_EQ(LoggedSince(before, "could not be read"), 1);
    }
    EXPECT_TRUE(prefs.Transaction(copy));
    EXPECT_EQ(prefs.GetString("copy"), "old");
}

TEST_F(PreferencesTest, AnythingButARegularFileIsSetAsideWithoutAWait) {
    const auto pipe = [](const fs::path& path) { mkfifo(path.c_str(), 0600); };
    const auto folderAt = [](const fs::path& path) { fs::create_directory(path); };
    const auto toItself = [](const fs::path& path) { fs::create_symlink(path.filename(), path); };
    const auto toNowhere = [](const fs::path& path) { fs::create_symlink("nowhere/at/all", path); };
    const auto toAFolder = [](const fs::path& path) { fs::create_directory_symlink("..", path); };
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
    };
    // Only the database holds the save: what lies beside it goes alone.
    const Case cases[] = {
        {"preferences.db", toItself},  {"preferences.db", pipe},         {"preferences.db", folderAt},
        {"preferences.db", toNowhere}, {"preferences.db", toAFolder},    {"preferences.db-wal", pipe},
        {"preferences.db-shm", pipe},  {"preferences.db-shm", toItself}, {"preferences.db-journal", folderAt},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        const TemporaryFolder data;
        Preferences(data.Path()).SetInt("coins", 9);
        const fs::path odd = data.Path() / name;
        fs::remove(odd);
        make(odd);
        const fs::file_type kind = fs::symlink_status(odd).type();
        const bool keepsTheSave = std::string_view(name) != "preferences.db";
        EXPECT_EXIT(
            {
                alarm(10);  // SQLite would wait for ever on a pipe
                Preferences prefs(data.Path());
                EXPECT_NE(prefs.WasSetAside(), keepsTheSave);
                EXPECT_EQ(prefs.GetInt("coins"), keepsTheSave ? 9 : 0);
                EXPECT_TRUE(prefs.SetInt("coins", 10));
                _exit(testing::Test::HasFailure() ? 1 : 0);
            },
            testing::ExitedWithCode(0), "");
        EXPECT_EQ(fs::symlink_status(odd.string() + ".damaged-1").type(), kind);
        EXPECT_EQ(Preferences(data.Path()).GetInt("coins"), 10);
    }
}

TEST_F(PreferencesTest, ALinkToASaveElsewhereIsLoadedAndWrittenThroughIt) {
    const fs::path elsewhere = folder.Path() / "elsewhere", data = folder.Path() / "data";
    Preferences(elsewhere).SetInt("coins", 9);
    fs::rename(elsewhere / "preferences.db", elsewhere / "kept.db");
    fs::create_directory(data);
    fs::create_symlink("../elsewhere/kept.db", data / "preferences.db");
    // The data folder may be a link of its own.
    fs::create_directory_symlink("data", folder.Path() / "linked");
    int coins = 9;
    for (const fs::path& named : {data, folder.Path() / "linked"}) {
        SCOPED_TRACE(named);
        Preferences prefs(named);
        EXPECT_FALSE(prefs.WasSetAside());
        EXPECT_FALSE(prefs.IsReadOnly());
        EXPECT_EQ(prefs.GetInt("coins"), coins);
        EXPECT_TRUE(prefs.SetInt("coins", ++coins));
        // SQLite's own files are beside the file that holds the save.
        EXPECT_TRUE(fs::exists(elsewhere / "kept.db-wal"));
        EXPECT_FALSE(fs::exists(fs::symlink_status(data / "preferences.db-wal")));
    }
    EXPECT_TRUE(fs::is_symlink(data / "preferences.db"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(data / "preferences.db.damaged-1")));
    EXPECT_EQ(Preferences(elsewhere).GetInt("coins"), 0);  // a database of its own
    fs::remove(elsewhere / "preferences.db");
    EXPECT_EQ(Preferences(data).GetInt("coins"), 11);
}

TEST_F(PreferencesTest, AFolderOrAFileThatTakesNoWritesIsReadOnlyButShowsTheSave) {
    Preferences(folder.Path()).SetInt("coins", 9);
    // As a copy of the game run by another user leaves it when it is killed.
    std::ofstream{folder.Path() / "preferences.db-wal"};
    for (const std::string_view name : {"", "preferences.db", "preferences.db-wal"}) {
        // The game makes its own files beside the database writable again, so only root can stand in for another user.
        if (name.ends_with("-wal") && geteuid() != 0) continue;
        SCOPED_TRACE(name);
        EXPECT_EXIT(
            {
                TakeWritesFrom(folder.Path() / name);
                Preferences prefs(folder.Path());
                EXPECT_TRUE(prefs.IsReadOnly());
                EXPECT_EQ(prefs.GetInt("coins"), 9);
                const size_t before = Log::Recent().size();
                for (int save = 0; save < 3; ++save) EXPECT_FALSE(prefs.SetInt("coins", 10));
                EXPECT_EQ(LoggedSince(before, "could not be written"), 1);
                _exit(testing::Test::HasFailure() ? 1 : 0);
            },
            testing::ExitedWithCode(0), "");
        GiveWritesBack(folder.Path() / name);
    }
}

TEST_F(PreferencesTest, APipeBesideTheDatabaseInAFolderThatTakesNoWritesHidesNoSave) {
    Preferences(folder.Path()).SetInt("coins", 9);
    mkfifo((folder.Path() / "preferences.db-wal").c_str(), 0600);
    EXPECT_EXIT(
        {
            alarm(10);  // SQLite would wait for ever on the pipe, which cannot be set aside there
            TakeWritesFrom(folder.Path());
            const Preferences prefs(folder.Path());
            EXPECT_TRUE(prefs.IsReadOnly());
            EXPECT_EQ(prefs.GetInt("coins"), 9);
            _exit(testing::Test::HasFailure() ? 1 : 0);
        },
        testing::ExitedWithCode(0), "");
    GiveWritesBack(folder.Path());
}

TEST_F(PreferencesTest, TheFolderAndItsFilesAreTheOwnersAlone) {
    const fs::path data = folder.Path() / "made" / "data";
    const auto open = [&](const auto& check) {
        Preferences prefs(data);
        prefs.SetInt("coins", 1);  // the log of the database and its index exist now
        Log::Open(data);
        Log::Info("a line");
        check();
        Log::Close();
    };
    const auto modeOf = [](const fs::path& path) { return fs::status(path).permissions() & fs::perms::all; };
    constexpr auto kOwnerOnly = fs::perms::owner_read | fs::perms::owner_write;
    const char* files[] = {"preferences.db", "preferences.db-wal", "game.log"};
    open([&] {
        EXPECT_EQ(modeOf(data), fs::perms::owner_all);
        EXPECT_EQ(modeOf(data.parent_path()), fs::perms::owner_all);
        for (const char* file : files) EXPECT_EQ(modeOf(data / file), kOwnerOnly) << file;
    });

    // As an older version left them when it was killed or set a database aside, and a log that the owner made
    // read-only.
    constexpr auto kForAll = kOwnerOnly | fs::perms::group_read | fs::perms::others_read;
    const char* older[] = {"preferences.db-wal", "preferences.db-shm", "game.1.log", "preferences.db.damaged-1"};
    for (const char* file : older) std::ofstream{data / file};
    for (const char* file : files) fs::permissions(data / file, kForAll);
    fs::permissions(data / "preferences.db.damaged-1", kForAll);
    fs::permissions(data / "game.1.log", kForAll & ~fs::perms::owner_write);
    // SQLite gives the files that it makes the database's mode, and this database was read-only once.
    std::ofstream(data / "preferences.db-shm") << std::string(32 << 10, '\0');
    fs::permissions(data / "preferences.db-shm", fs::perms::owner_read);
    open([&] {
        for (const char* file : files) EXPECT_EQ(modeOf(data / file), kOwnerOnly) << file;
        EXPECT_EQ(modeOf(data / "preferences.db-shm"), kOwnerOnly);
        EXPECT_EQ(modeOf(data / "preferences.db.damaged-1"), kOwnerOnly);
        EXPECT_EQ(modeOf(data / "game.1.log"), fs::perms::owner_read);
    });
}

// What another user owns or may change is neither used nor touched: not set aside, not loosened, not replaced by a
// new game. Root stands in for the player, and nobody for the other user.
TEST_F(PreferencesTest, AFolderOrASaveThatIsNotThePlayersIsRefusedAndLeftAsItIs) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    constexpr uid_t kNobody = 65534;
    using Why = NotThePlayersError::Why;
    struct Case {
        const char* name;
        const char* refused;  // under the test's folder
        std::function<void(const fs::path&)> make;
        Why why;
        const char* owner = "nobody";
    };
    const auto give = [](const char* what) {
        return [what](const fs::path& top) { EXPECT_EQ(chown((top / what).c_str(), kNobody, kNobody), 0); };
    };
    const Case cases[] = {
        {"another user's save", "data/preferences.db", give("data/preferences.db"), Why::AnotherOwner},
        {"another user's folder", "data", give("data"), Why::AnotherOwner},
        {"a folder that all may write", "data", [](const fs::path& top) { chmod((top / "data").c_str(), 0777); },
         Why::OthersMayWrite, "root"},
        // Either could rename the player's folder and put one of their own in its place.
        {"a folder in one that all may write", ".", [](const fs::path& top) { chmod(top.c_str(), 0777); },
         Why::OthersMayMoveIt, "root"},
        {"a folder in another user's", ".", give("."), Why::OthersMayMoveIt},
        {"another user's log beside the save", "data/preferences.db-wal",
         [&](const fs::path& top) {
             std::ofstream(top / "data/preferences.db-wal").flush();
             give("data/preferences.db-wal")(top);
         },
         Why::AnotherOwner},
        {"a link to another user's save", "elsewhere/kept.db",
         [&](const fs::path& top) {
             fs::create_directory(top / "elsewhere", top / "data");
             fs::rename(top / "data/preferences.db", top / "elsewhere/kept.db");
             fs::create_symlink("../elsewhere/kept.db", top / "data/preferences.db");
             give("elsewhere/kept.db")(top);
         },
         Why::AnotherOwner},
    };
    for (const Case& odd : cases) {
        SCOPED_TRACE(odd.name);
        const TemporaryFolder top;
        const fs::path data = top.Path() / "data";
        Preferences(data).SetInt("coins", 9);
        odd.make(top.Path());
        const fs::path refused = std::string_view(odd.refused) == "." ? top.Path() : top.Path() / odd.refused;
        const auto before = fs::status(refused).permissions();
        try {
            Preferences prefs(data);
            ADD_FAILURE() << "it was used";
        } catch (const NotThePlayersError& error) {
            EXPECT_EQ(error.why, odd.why);
            EXPECT_EQ(error.file, refused);
            EXPECT_EQ(error.owner, odd.owner);
            EXPECT_EQ(error.player, "root");
        }
        EXPECT_EQ(fs::status(refused).permissions(), before);
        EXPECT_FALSE(fs::exists(data / "preferences.db.damaged-1"));
        EXPECT_FALSE(fs::exists(data / "game.log"));
        chown(refused.c_str(), 0, 0);
        chmod(data.c_str(), 0700);
        // Where only the owner of an entry may rename it, as in /tmp, all may write.
        chmod(top.Path().c_str(), 01777);
        EXPECT_EQ(Preferences(data).GetInt("coins"), 9);
    }
}

// Opens the folder in a process of its own, as the user nobody when `asNobody`, and expects it refused for `why`,
// naming `file` and, when given, its `owner`.
void ExpectRefused(const fs::path& data, bool asNobody, const fs::path& file, NotThePlayersError::Why why,
                   std::optional<std::string> owner = std::nullopt) {
    EXPECT_EXIT(
        {
            if (asNobody && (setresgid(65534, 65534, 65534) != 0 || setresuid(65534, 65534, 65534) != 0)) _exit(2);
            try {
                Preferences prefs(data);
            } catch (const NotThePlayersError& error) {
                _exit(error.file == file && error.why == why && (!owner || error.owner == *owner) ? 0 : 3);
            }
            _exit(1);
        },
        testing::ExitedWithCode(0), "");
}

// As after the game was run once with sudo: the player may not read the save that root left.
TEST_F(PreferencesTest, ASaveThatThePlayerMayNotReadIsRefusedAndKept) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can run the game as another user";
    Preferences(folder.Path()).SetInt("coins", 9);
    chown(folder.Path().c_str(), 65534, 65534);
    ExpectRefused(folder.Path(), true, folder.Path() / "preferences.db", NotThePlayersError::Why::AnotherOwner, "root");
    EXPECT_FALSE(fs::exists(folder.Path() / "preferences.db.damaged-1"));
    chown(folder.Path().c_str(), 0, 0);
    EXPECT_EQ(Preferences(folder.Path()).GetInt("coins"), 9);
}

// A link to a save in another user's folder that the player may not look into leads somewhere: it is refused, not set
// aside as a link that leads nowhere.
TEST_F(PreferencesTest, ALinkIntoAFolderThatThePlayerMayNotSearchIsRefusedAndKept) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can run the game as another user";
    const TemporaryFolder hidden;
    const fs::path kept = hidden.Path() / "kept.db", link = folder.Path() / "preferences.db";
    Preferences(hidden.Path()).SetInt("coins", 9);
    fs::rename(hidden.Path() / "preferences.db", kept);
    fs::create_symlink(kept, link);
    chown(folder.Path().c_str(), 65534, 65534);
    ExpectRefused(folder.Path(), true, kept, NotThePlayersError::Why::Unreadable, "root");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_FALSE(fs::exists(folder.Path() / "preferences.db.damaged-1"));
}

// A save of the player's own that they made unreadable is theirs to mend, and no reason to start over. Root reads every
// file, so under root the player is nobody.
TEST_F(PreferencesTest, ASaveOfThePlayersOwnThatCannotBeReadIsRefusedAndKept) {
    Preferences(folder.Path()).SetInt("coins", 9);
    const fs::path save = folder.Path() / "preferences.db";
    const bool root = geteuid() == 0;
    if (root) {
        chown(folder.Path().c_str(), 65534, 65534);
        chown(save.c_str(), 65534, 65534);
    }
    chmod(save.c_str(), 0);
    ExpectRefused(folder.Path(), root, save, NotThePlayersError::Why::Unreadable);
    EXPECT_FALSE(fs::exists(folder.Path() / "preferences.db.damaged-1"));
    chmod(save.c_str(), 0600);
    chown(folder.Path().c_str(), geteuid(), getegid());
    chown(save.c_str(), geteuid(), getegid());
    EXPECT_EQ(Preferences(folder.Path()).GetInt("coins"), 9);
}

// The game's own folder is made the owner's alone however it was made; a folder that the player named keeps its mode.
TEST_F(PreferencesTest, TheGamesOwnFolderIsMadeTheOwnersAlone) {
    for (const bool own : {true, false}) {
        const fs::path data = folder.Path() / (own ? "own" : "named");
        fs::create_directory(data);
        chmod(data.c_str(), 0755);
        Preferences(data, own).SetInt("coins", 1);
        EXPECT_EQ(fs::status(data).permissions() & fs::perms::all,
                  own ? fs::perms::owner_all
                      : fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                            fs::perms::others_exec);
    }
}

// As `chattr +i` or a failing disk does while the game runs: every write fails, as on a full disk, and what was
// stored before stays. The game used to die of a bus error in the map of a file that SQLite kept beside the database.
TEST_F(PreferencesTest, FilesThatStopTakingWritesMidRunFailTheWritesAndKeepTheSave) {
    if (geteuid() != 0) GTEST_SKIP() << "only root may make a file immutable";
    Preferences(folder.Path()).SetInt("coins", 9);
    const auto immutable = [&](bool on) {
        for (const auto& entry : fs::directory_iterator(folder.Path())) SetImmutable(entry.path(), on);
        SetImmutable(folder.Path(), on);
    };
    EXPECT_EXIT(
        {
            Preferences prefs(folder.Path());
            prefs.SetInt("coins", 10);
            immutable(true);
            for (int save = 0; save < 3; ++save) {
                EXPECT_FALSE(prefs.Transaction([&] { prefs.SetInt("coins", 11 + save); }));
                EXPECT_FALSE(prefs.SetInt("gems", save));
            }
            EXPECT_FALSE(prefs.WasLockedOut());
            _exit(testing::Test::HasFailure() ? 1 : 0);
        },
        testing::ExitedWithCode(0), "");
    immutable(false);
    const Preferences prefs(folder.Path());
    EXPECT_EQ(prefs.GetInt("coins"), 10);
    EXPECT_FALSE(prefs.HasKey("gems"));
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

TEST_F(PreferencesTest, ASecondCopyIsTurnedAwayAndToldWhichCopyIsOpen) {
    EXPECT_EQ(Preferences::FolderHolder(folder.Path()), 0);
    {
        const Preferences first(folder.Path());
        EXPECT_THAT([&] { Preferences second(folder.Path()); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
        EXPECT_EQ(Preferences::FolderHolder(folder.Path()), getpid());
        // Only the lock on that very folder names its holder.
        const TemporaryFolder other;
        EXPECT_EQ(Preferences::FolderHolder(other.Path()), 0);
    }
    EXPECT_EQ(Preferences::FolderHolder(folder.Path()), 0);

    // A process that took the lock and ended, leaving it to a child, is not named: its number may be another's by now.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t locker = fork();
    if (locker == 0) {
        const int held = open(folder.Path().c_str(), O_RDONLY | O_DIRECTORY);
        flock(held, LOCK_EX);
        if (fork() == 0) {
            const pid_t child = getpid();
            (void)!write(ready[1], &child, sizeof child);
            pause();
        }
        _exit(0);
    }
    pid_t child = 0;
    ASSERT_EQ(read(ready[0], &child, sizeof child), static_cast<ssize_t>(sizeof child));
    waitpid(locker, nullptr, 0);
    EXPECT_THAT([&] { Preferences second(folder.Path()); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
    EXPECT_EQ(Preferences::FolderHolder(folder.Path()), 0);
    kill(child, SIGKILL);
    close(ready[0]);
    close(ready[1]);
}

}  // namespace
