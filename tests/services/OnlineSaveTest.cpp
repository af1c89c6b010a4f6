/*
 * Decides which save wins when the account server and the device each have one. An online save is
 * adopted once, by a device whose login has not been answered before; after that the stored mark
 * Save_Data_bool makes the local record win. Until a login is answered nothing may be uploaded, or
 * a fresh record could replace the player's real one. The tests script the login's reply, press
 * the save button and then compare the record, the backup, the mark and the uploads the server has
 * seen.
 */
#include "core/flow/LoginUI.h"
#include "core/save/LocalDataMgr.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "services/account/NetManager.h"
#include "support/FullDisk.h"
#include "support/OnlineTest.h"
#include "support/SharedAccountServer.h"

using testing::HasSubstr;

namespace {

class OnlineSave : public OnlineTest {
protected:
    // The save travels as a string inside the reply, so dump escapes its quotes. An empty gameData
    // stands for an account without an online save, which still counts as an answered login.
    static std::string LoginReply(const std::string& gameData) {
        return nlohmann::json{{"data", {{"userid", "u"}, {"game_data", gameData}}}}.dump();
    }

    // As a player would after quitting: the same data folder, the title screen, and a login once the replies are in.
    void RelaunchAndLogIn() {
        play->Relaunch();
        AwaitReplies();
        TapAndWait("BtnLogin");
    }

    // The save button's upload is the first the server has had, and holds the record of that day.
    void ExpectFirstUploadOfDay(int day) {
        TapAndWait("Btn_Save");
        // Must stop the test here, as front() on an empty list is undefined.
        ASSERT_FALSE(server.Asked("SaveGameData").empty());
        EXPECT_THAT(server.Asked("SaveGameData").front().body, HasSubstr(fmt::format(R"("survival_days":{})", day)));
    }

    static int UnitsOnShelves() {
        int units = 0;
        // A shelf may hold a null stack, which counts as no units.
        for (const auto& [shelf, stack] : Market().HuoJiaWupinDic) units += stack ? stack->WuPingNumber : 0;
        return units;
    }
};

TEST_F(OnlineSave, IsRestoredOnASecondDeviceAndPlayedOn) {
    SharedAccountServer accounts;
    config = {{"account_url", accounts.Url()}, {"stand_ins", {{"store_account", "vip"}}}};
    LogIn(R"("CurrentDay": 4, "MarketCoin": 43210, "Battle_Time": 900,
             "HuoJiaWupinDic": {"0": {"WuPingID": 1101, "WuPingNumber": 9}, "1": {"WuPingID": 1104, "WuPingNumber": 9}})");
    // Cleared before the upload, so that finding it true on the second device has to be the work
    // of that device's login.
    Market().bIsVIP = false;
    TapAndWait("Btn_Save");
    play->Expect("存档上传云端成功");
    const std::string uploaded = LogText();
    // Looks for the escaped quotes, the form the save has inside a request body; the log shows its
    // size in bytes instead.
    EXPECT_THAT(uploaded, testing::Not(HasSubstr(R"(\"MarketCoin\":43210)"))) << "the upload's save is not logged";
    EXPECT_THAT(uploaded,
                testing::ContainsRegex(R"re(msg:\{"method":"SaveGameData","data":\{"game_data":"\([0-9]+ bytes\)")re"));

    Start(PlayOptions{.app = {.game = {.seed = 1}}});
    // Read before the login replaces the record, to be compared with the backup that the login
    // leaves. The comma after the number in that check keeps 500 from matching 5000.
    const int startingCoins = Market().MarketCoin;
    TapAndWait("PrivacyAgreementView/Btn_OK");
    TapAndWait("BtnLogin");
    EXPECT_TRUE(play->CanTap("Btn_Battle")) << "the introduction has made way";
    EXPECT_EQ(play->Get<Text>("mTxtDay").GetText(), "第4天");
    EXPECT_EQ(play->Get<Text>("Txt_KoubeiLevel").GetText(), "43210");
    EXPECT_TRUE(LoginUI::Instance->Is_Free_Ads && Market().bIsVIP);
    EXPECT_THAT(Prefs().GetString("MarketInfo_Backup"), HasSubstr(fmt::format(R"("MarketCoin":{},)", startingCoins)));
    for (const Log::Line& line : Log::Recent()) {
        EXPECT_THAT(line.text, testing::Not(HasSubstr(R"("MarketCoin":43210)"))) << "the login's reply is not logged";
    }

    const int stocked = UnitsOnShelves();
    // Needs both fewer units and more coins, as either alone could change without a sale.
    EXPECT_TRUE(play->WaitFor([&] { return UnitsOnShelves() < stocked && Market().MarketCoin > 43210; }, 120))
        << "the shelves on screen sell from the adopted record";

    // From now on the local save wins.
    play->Relaunch();
    // Sales have raised this above the 43210 that the server still holds, so a login that adopted
    // the online save again would show.
    const int coins = Market().MarketCoin;
    AwaitReplies();
    TapAndWait("BtnLogin");
    EXPECT_EQ(Market().MarketCoin, coins);
}

TEST_F(OnlineSave, ThatArrivesLateClosesWhateverIsOpenWithoutUploadingTheOldRecord) {
    config["account_url"] = server.Url("/user");
    LogIn();
    play->Wait(20);
    play->Tap("Btn_Chanku");
    // A second screen is opened on top, so that the late reply finds more than one thing to close.
    play->Get("MainView").At("RegressionView").SetActive(true);

    // Calls the login's handler directly, at a moment when the game has been running for a while.
    Saves().Login_CallBack(LoginReply(PastTutorial(R"("CurrentDay": 6, "MarketCoin": 5)")));
    AwaitReplies();
    EXPECT_TRUE(play->CanTap("Btn_Battle"));
    EXPECT_EQ(Market().MarketCoin, 5);
    EXPECT_TRUE(server.Asked("SaveGameData").empty());
    const float time = Market().WorldTiem;
    play->Wait(10);
    // A clock still paused by a closed screen would not move, and one driven twice would gain
    // about 20.
    EXPECT_NEAR(Market().WorldTiem, time + 10, 1);
}

TEST_F(OnlineSave, LeavesNoListenerOfTheOldScreensBehind) {
    config["account_url"] = server.Url("/user");
    // The dispatched party is due on day 7, one day after the adopted record's, so a single day's
    // step has to bring up its return on the rebuilt screen.
    server.Answer("Login", LoginReply(PastTutorial(R"("CurrentDay": 6,
        "PaiQianIngInfoList": [{"OverDay": 7, "GetWuPingList": {"1102": 3}}])")));
    LogIn();
    play->Wait(1);
    Saves().UpdateDay(1);
    EXPECT_TRUE(play->Shown("mTansuoBack"));
}

TEST_F(OnlineSave, IsNotWrittenOverBeforeALoginHasBeenAnswered) {
    config["account_url"] = server.Url("/user");
    // A failed status and a well-formed reply that carries an error code are both no answer, so
    // the save button must send nothing after either.
    for (const auto& [reply, status] : {std::pair{"", 503}, {R"({"data":{"error_code":"Server Busy"}})", 200}}) {
        server.Answer("Login", reply, status);
        LogIn();
        TapAndWait("Btn_Save");
        EXPECT_TRUE(server.Asked("SaveGameData").empty()) << status;
    }

    server.Answer("Login", LoginReply(PastTutorial(R"("CurrentDay": 6)")));
    RelaunchAndLogIn();
    ExpectFirstUploadOfDay(6);
}

TEST_F(OnlineSave, TakesThePlaceOfALocalOneThatWasUnreadable) {
    config["account_url"] = server.Url("/user");
    server.Answer("Login", LoginReply(""));
    // A fixed data folder lets the second Start find what the first one stored.
    const PlayOptions device{.app = {.game = {.dataDir = scratch.Path() / "device", .seed = 1}}};
    Start(device);
    AwaitReplies();
    TapAndWait("PrivacyAgreementView/Btn_OK");
    TapAndWait("BtnLogin");
    ASSERT_TRUE(Prefs().HasKey("Save_Data_bool")) << "from now on the local save would win";
    // The running game has to end before MarketInfo is written from outside, or it could store its
    // own record over the damaged one.
    play.reset();
    // A member lost to null is as damaged as one of the wrong kind: neither may start afresh over the online save.
    const std::string damaged = PastTutorial(R"("CurrentDay": 50, "MarketCoin": null)");
    ASSERT_TRUE(Preferences(device.app.game.dataDir).SetString("MarketInfo", damaged));
    server.Answer("Login", LoginReply(PastTutorial(R"("CurrentDay": 50, "MarketCoin": 9000)")));

    Start(device);
    play->Tap("SaveNotice/Btn_Close");
    // Day 0 instead of 50 shows that the damaged record was dropped as a whole, not patched up.
    EXPECT_EQ(Market().CurrentDay, 0);
    NetManager::Instance->SaveGameDate();
    // Killed before any login was answered, after the fresh record has been stored.
    play->Crash();
    // Tried again after the crash, because the ban on uploading has to come from the data folder
    // and not just from memory.
    NetManager::Instance->SaveGameDate();
    AwaitReplies();
    EXPECT_TRUE(server.Asked("SaveGameData").empty()) << "the fresh record must not replace the online save";

    TapAndWait("BtnLogin");
    EXPECT_TRUE(play->CanTap("Btn_Battle"));
    EXPECT_EQ(std::tuple(Market().CurrentDay, Market().MarketCoin), std::tuple(50, 9000));
    // The damaged text is kept unchanged as the backup, though a fresh record was stored in
    // between.
    EXPECT_EQ(Prefs().GetString("MarketInfo_Backup"), damaged);
    ExpectFirstUploadOfDay(50);
}

TEST_F(OnlineSave, ALoginAnsweredOnAFullDiskStillLetsTheLocalSaveWin) {
    config["account_url"] = server.Url("/user");
    server.Answer("Login", LoginReply(""));
    StartAndAgree();
    {
        // Full only within this block: the login is answered while the mark cannot be stored, so
        // it is held in memory until the disk takes writes again.
        const FullDisk full;
        TapAndWait("BtnLogin");
        ASSERT_TRUE(Prefs().HasUnstored()) << "the disk took the mark after all";
        EXPECT_TRUE(Saves().OnlineSaveConsidered()) << "for the rest of the session";
    }
    // With room on the disk again this save must succeed, and the mark has to reach the disk too,
    // or the relaunch below would adopt the server's day 6.
    ASSERT_TRUE(Saves().Save_locality_Data());
    const int coins = Market().MarketCoin;

    server.Answer("Login", LoginReply(PastTutorial(R"("CurrentDay": 6, "MarketCoin": 5)")));
    RelaunchAndLogIn();
    EXPECT_NE(Market().CurrentDay, 6) << "another device's save must not replace this one";
    EXPECT_EQ(Market().MarketCoin, coins);
}

TEST_F(OnlineSave, ThatIsUnreadableLeavesTheLocalOneInForce) {
    config["account_url"] = server.Url("/user");
    // Cut off, of the wrong type, with an impossible level, and a bare null: each has to be
    // refused as a whole, which leaves the 77 coins alone.
    for (const char* gameData :
         {R"({"MarketCoin": 9)", R"({"MarketCoin": "many"})", R"({"MarketLevel": 9999})", "null"}) {
        server.Answer("Login", LoginReply(gameData));
        LogIn(R"("MarketCoin": 77)");
        EXPECT_EQ(Market().MarketCoin, 77) << gameData;
        EXPECT_TRUE(play->Shown("MainView"));
    }
}

TEST_F(OnlineSave, TheButtonRestsForHalfAMinuteAndClaimsNoFailedUpload) {
    config["account_url"] = server.Url("/user");
    server.Answer("Login", LoginReply(""));
    // The body claims success but the status is 500, and the status has to decide.
    server.Answer("SaveGameData", R"({"code":200})", 500);
    LogIn(R"("Battle_Time": 900)");
    TapAndWait("Btn_Save");
    EXPECT_EQ(server.Asked("SaveGameData").size(), 1u);
    EXPECT_FALSE(play->Shows("存档上传云端成功"));
    // 29 seconds fall just short of the half minute, and the further 1.5 make 30.5, just past it.
    play->Wait(29);
    EXPECT_FALSE(play->Get<Button>("Btn_Save").Interactable());
    play->Wait(1.5f);
    EXPECT_TRUE(play->Get<Button>("Btn_Save").Interactable());
}

// The upload went through, but this device kept nothing: that is told as the failure it is, each time it is asked for,
// and never as a success.
TEST_F(OnlineSave, TheButtonClaimsNoSaveThatThisDeviceFailedToKeep) {
    config["account_url"] = server.Url("/user");
    server.Answer("Login", LoginReply(""));
    server.Answer("SaveGameData", R"({"code":200})");
    LogIn(R"("Battle_Time": 900)");
    const FullDisk full;
    EXPECT_FALSE(Saves().Save_locality_Data());
    play->Wait(3);
    for (int press = 0; press < 2; ++press) {
        TapAndWait("Btn_Save");
        // Grows by one with each press, so the upload is still made although the local save fails.
        EXPECT_EQ(server.Asked("SaveGameData").size(), press + 1u);
        EXPECT_FALSE(play->Shows("存档上传云端成功"));
        play->Expect("存档失败，请检查存储空间");
        // Longer than the button's rest of half a minute, so that the second press counts.
        play->Wait(31);
    }
}

}  // namespace
