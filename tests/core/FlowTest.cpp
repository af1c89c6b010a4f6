/*
 * Launches whole games and compares the live state in Market() with what the save holds after
 * logins, ticks, relaunches, resets and failing disks. The day clock ties the tests together: it
 * runs once the player has logged in, and its fifth tick is a save point, so a wait of 5.5 seconds
 * reaches one save and leaves half a second to spare. FullDisk, DamagedDisk and ForeignLock do
 * their harm for as long as the object lives, which is why they stand in blocks of their own.
 */
#include <map>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/audio/AudioManager.h"
#include "core/audio/MusicHelper.h"
#include "core/flow/GameTotalCtr.h"
#include "core/flow/GameUI.h"
#include "core/flow/WorldTimeManager.h"
#include "core/save/DataProcess.h"
#include "core/save/LocalDataMgr.h"
#include "core/save/Warehouse.h"
#include "engine/Game.h"
#include "playtest/TemporaryFolder.h"
#include "support/DamagedDisk.h"
#include "support/ForeignLock.h"
#include "support/FullDisk.h"
#include "support/PlayTest.h"
#include "support/ReadOnlyFolder.h"

namespace {

class Flow : public PlayTest {
protected:
    // Goes through DataProcess instead of Market(), so it gives the time of the last save and lags
    // behind the live clock between two save points.
    static float StoredClock() { return DataProcess::GetJson<MarKetInfo>("MarketInfo").value().WorldTiem; }
    // Counts the log lines that a tick's save leaves. Lines of earlier saves count too, so compare
    // two counts instead of expecting a fixed number.
    static auto TickSaves() {
        const std::vector<Log::Line> lines = Log::Recent();
        return std::ranges::count_if(lines, [](const Log::Line& line) { return line.text.starts_with("每过5S"); });
    }

    // Names the data folder itself, so that a second launch can find what the first one stored
    // there.
    static PlayOptions InFolder(const std::filesystem::path& folder, std::string save = "") {
        PlayOptions options = Offline(std::move(save));
        options.app.game.dataDir = folder;
        return options;
    }
};

TEST_F(Flow, TheClockWaitsForTheLoginAndSavesOnEveryFifthTick) {
    Launch(Offline(PastTutorial()));
    play->Wait(3);
    EXPECT_EQ(Market().WorldTiem, 0);

    play->Tap("BtnLogin");
    EXPECT_FALSE(play->Shown("BtnLogin"));
    const int before = TickSaves();
    WorldTimeManager::Instance->Start_Time_Date();
    // Three whole ticks fit into 3.5 seconds; the 3 seconds after the stop must add none.
    play->Wait(3.5f);
    WorldTimeManager::Instance->Stop_Time_Date();
    play->Wait(3);
    EXPECT_EQ(Market().WorldTiem, 3);

    WorldTimeManager::Instance->Start_Time_Date();
    // One tick, from 3 to 4, which is no save point. The next second brings the fifth tick and
    // with it the save, although the clock was stopped in between.
    play->Wait(1.5f);
    EXPECT_EQ(TickSaves(), before);
    play->Wait(1);
    EXPECT_EQ(TickSaves(), before + 1);
    EXPECT_EQ(StoredClock(), 5);
}

TEST_F(Flow, TheClockStaysStoppedWhileANightIsPending) {
    // The autosave of the day's last tick comes just before nightfall is marked.
    for (const std::string marked : {"true", "false"}) {
        Enter(R"("WorldTiem": 180, "Is_Battle": )" + marked);
        play->Wait(3);
        EXPECT_EQ(Market().WorldTiem, 180);
        // With "false" in the save, the launch has to notice by itself that time 180 is already
        // nightfall; without that the clock would run on past it.
        EXPECT_TRUE(Market().Is_Battle);
    }
}

TEST_F(Flow, AFinishedTutorialThatStillCountsAsFirstGameOpensTheDay) {
    Launch(Offline(R"({"IsFirstGame": true, "Guide_Node": [true, true, true, true, true]})"));
    play->Tap("BtnLogin");
    EXPECT_TRUE(play->CanTap("Btn_Battle"));
}

TEST_F(Flow, AnInjuryHealsOnFromItsSavedTime) {
    Enter();
    Market().CurrentHasYuanGongList[0]->em_healType = EM_HealType::hert;
    Market().CurrentHasYuanGongList[0]->Hear_Recover_Time = 4;
    play->Relaunch();
    play->Tap("BtnLogin");

    // Looked up after the relaunch, because the new game holds staff objects of its own.
    const YuanGongInfo& member = *Market().CurrentHasYuanGongList[0];
    play->Wait(2.8f);
    EXPECT_EQ(member.em_healType, EM_HealType::hert);
    // Healing falls between 2.8 and 3.2 seconds, so it went on from the saved 4 and did not begin
    // again.
    play->Wait(0.4f);
    EXPECT_EQ(member.em_healType, EM_HealType::good);
    EXPECT_EQ(member.Hear_Recover_Time, 100);
}

TEST_F(Flow, ThePlayerHearsOnceOfADamagedSaveAndOfAFailedOne) {
    Launch(Offline("{broken"));
    play->Tap("SaveNotice/Btn_Close");
    play->Relaunch();
    EXPECT_FALSE(play->Shown("SaveNotice"));

    const FullDisk fullDisk;
    Saves().Save_locality_Data();
    play->Expect("存档失败，请检查存储空间");
}

// The game holds the save while it runs, so only a program that had it open before the game started can keep it out.
// The settings changed meanwhile are stored by the first save point after the lock ends, as the day is.
TEST_F(Flow, ALockThatAnotherProgramHoldsIsReportedAsThatAndTheNextSavePointStoresTheDayAndTheSettings) {
    const TemporaryFolder data;
    Launch(InFolder(data.Path(), PastTutorial()));
    play.reset();
    {
        const ForeignLock lock(data.Path() / "preferences.db");
        Launch(InFolder(data.Path()));
        play->Tap("BtnLogin");
        EXPECT_FALSE(Saves().Save_locality_Data());
        play->Expect("另一个程序正在使用存档");
        play->Tap("btnSetting");
        play->Tap("TogYinYue");
        play->Tap("TogShowHead");
        play->Tap("BtnClose");
        play->Wait(5.5f);
    }
    // The lock ended after the save point at 5 seconds had failed; this wait reaches the next one,
    // at 10.
    play->Wait(5);
    // Read from the database, for nothing waits in memory.
    EXPECT_FALSE(Game::Current().Prefs().HasUnstored());
    EXPECT_EQ(StoredClock(), Market().WorldTiem);
    // The default of 1 differs from the expected 0, so a setting that was never stored fails here.
    // The same holds for ShowHead.
    EXPECT_EQ(Game::Current().Prefs().GetFloat("AudioMusic", 1), 0);
    EXPECT_EQ(Game::Current().Prefs().GetInt("ShowHead", 1), 0);
}

TEST_F(Flow, EveryFileThatTheGameHoldsOpenIsClosedOnExec) {
    // The files that the test runner gave the test are not the game's.
    const auto inheritable = [] {
        std::map<int, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
            const int descriptor = std::stoi(entry.path().filename());
            struct stat status {};
            // Skips sockets, pipes and folders, among them the descriptor with which this very
            // loop reads /proc/self/fd.
            if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) continue;
            std::error_code gone;
            // With the error code, read_symlink gives an empty path for a link that cannot be
            // read, where the other overload would throw.
            if (!(fcntl(descriptor, F_GETFD) & FD_CLOEXEC)) files[descriptor] = read_symlink(entry.path(), gone);
        }
        return files;
    };
    const auto before = inheritable();
    Enter();
    play->Wait(6);  // a save point, the log and the stand-ins' files
    std::vector<std::string> inherited;
    for (const auto& [descriptor, file] : inheritable()) {
        if (!before.contains(descriptor)) inherited.push_back(file);
    }
    EXPECT_THAT(inherited, testing::IsEmpty());
}

TEST_F(Flow, StartedOnAFullDiskTheGameSavesAgainAtTheNextSavePointOnceThereIsRoom) {
    Enter(R"("WorldTiem": 12)");
    {
        const FullDisk fullDisk;
        play->Relaunch();
        play->Tap("BtnLogin");
        play->Wait(5.5f);
    }
    EXPECT_EQ(StoredClock(), 12);
    // The clock starts at 12. The save point at 17 met the full disk, and five more ticks bring
    // the next at 22, hence a stored time above 20.
    play->Wait(5);
    EXPECT_EQ(StoredClock(), Market().WorldTiem);
    EXPECT_GT(StoredClock(), 20);
}

TEST_F(Flow, ADiskThatFailsToReadStopsNeitherTheClockNorALaterSave) {
    Enter();
    Preferences& prefs = Game::Current().Prefs();
    // Writes that read, as the backup of a record that an online save replaces does.
    const auto copy = [&prefs] { prefs.SetString("Copy", prefs.GetString("MarketInfo")); };
    {
        const DamagedDisk damaged(play->DataDir() / "preferences.db");
        EXPECT_FALSE(Saves().SaveTogetherWith(copy));
        play->Expect("存档失败，请检查存储空间");
        play->Wait(5.5f);
    }
    // All five ticks were counted although the save at the fifth could not be made.
    EXPECT_EQ(Market().WorldTiem, 5);
    play->Wait(5);
    EXPECT_EQ(StoredClock(), 10);
    // The copy was handed to the save that failed, and it is carried out with the later one.
    EXPECT_TRUE(prefs.HasKey("Copy"));
}

TEST_F(Flow, AFolderThatTakesNoWritesSaysSoBeforeAnyGameBegins) {
    const TemporaryFolder saved, empty;
    Launch(InFolder(saved.Path(), PastTutorial(R"("MarketCoin": 4321)")));
    // Where a view of the files of the child's own names the program by a path that does not lead to it, as inside a
    // chroot, the game finds its assets where this launch found them.
    const std::filesystem::path assets = Game::Current().AssetDir();
    play.reset();
    // One folder holds a game and the other none, since the notice must come in both cases.
    for (const auto* folder : {&saved, &empty}) {
        // The body runs in a child process, which alone loses its writes. Expectations that fail
        // there do not reach the parent, so the child turns them into its exit code, and _exit
        // ends it without running the parent's clean-up a second time.
        EXPECT_EXIT(
            {
                TakeWritesFrom(folder->Path());
                PlayOptions options = InFolder(folder->Path());
                options.app.game.assetDir = assets;
                Launch(options);
                play->Expect("存档文件夹 " + folder->Path().string() +
                             " 或其中的文件不能写入，这次游戏的进度都不会保存");
                play->Tap("ReadOnlyNotice/Btn_Close");
                if (folder == &saved) {
                    // A save that cannot be written can still be read: its 4321 coins are on the
                    // screen.
                    play->Tap("BtnLogin");
                    play->Expect("4321");
                }
                EXPECT_FALSE(Saves().Save_locality_Data());
                play->Expect("存档不能写入，进度没有保存");
                EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty());
                _exit(testing::Test::HasFailure() ? 1 : 0);
            },
            testing::ExitedWithCode(0), "");
        // Done by the parent for each folder, as the child has left through _exit.
        GiveWritesBack(folder->Path());
    }
}

TEST_F(Flow, AResetStartsAPlayableDay) {
    Enter(R"("CurrentDay": 7, "WorldTiem": 900, "Battle_Time": 900, "Is_Battle": true)");
    GameTotalCtr::Instance->GameReset();
    EXPECT_TRUE(play->CanTap("FirstGameView1/Btn_Select_1"));
    // Closes the opening screen by hand, after which the new day's clock counts 2 ticks in 2.5
    // seconds, far from the 900 it stood at.
    play->Get("mFirstUi").SetActive(false);
    play->Wait(2.5f);
    EXPECT_EQ(Market().WorldTiem, 2);
    EXPECT_FALSE(Market().HuoJiaWupinDic.empty());
    EXPECT_TRUE(play->Shown("MainView"));
}

TEST_F(Flow, AResetThatCannotBeStoredGivesTheReviveBackAtTheNextSavePoint) {
    Enter();
    Preferences& prefs = Game::Current().Prefs();
    prefs.SetInt("BattleRevive", 1);
    {
        const FullDisk fullDisk;
        GameTotalCtr::Instance->GameReset();
    }
    // The key goes only together with a stored reset. Otherwise a restart would bring back the old
    // run without its revive.
    EXPECT_TRUE(prefs.HasKey("BattleRevive"));
    Saves().Save_locality_Data();
    EXPECT_FALSE(prefs.HasKey("BattleRevive"));
}

TEST_F(Flow, AnAdoptedOnlineSaveTakesOverTheScreen) {
    Enter();
    // Lets the local game run first, so that its clock and shelves differ from what the online
    // save brings.
    play->Wait(8);
    Saves().Login_Data(PastTutorial(R"("CurrentDay": 9, "MarketCoin": 424242, "WorldTiem": 500, "Battle_Time": 600,
        "WuPingDic": {"1101": {"WuPingNumber": 50}}, "HuoJiaWupinDic": {"0": {"WuPingID": 1104, "WuPingNumber": 7}})"));
    play->Step();
    play->Expect("424242");
    EXPECT_EQ(WarehouseCount(1101), 50);
    ASSERT_EQ(Market().HuoJiaWupinDic.size(), 1u);
    EXPECT_EQ(Market().HuoJiaWupinDic.at("0")->WuPingNumber, 7);
    // The clock goes on from the adopted 500, not from the local 8.
    play->Wait(2.5f);
    EXPECT_EQ(Market().WorldTiem, 502);
}

TEST_F(Flow, LeavingTheTitleKeepsItsVolumeAndTheSwitchesAreRemembered) {
    Enter();
    EXPECT_FALSE(AudioManager::Instance->MainSources.IsPlaying());
    MusicHelper::GetInstance().SetAudioYinXiao(false);
    // Beyond full volume; after the relaunch it reads 0.9.
    MusicHelper::GetInstance().SetAudioBackgroundVolumns(1.5f);
    play->Relaunch();
    EXPECT_EQ(AudioManager::Instance->MainSources.Volume(), 0.8f);
    EXPECT_EQ(MusicHelper::GetInstance().AudioSourceEffectValue(), 0);
    EXPECT_EQ(MusicHelper::GetInstance().AudioBackGroundVolume(), 0.9f);
}

}  // namespace
