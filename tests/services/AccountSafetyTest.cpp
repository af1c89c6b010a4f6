#include "core/BuildSettings.h"
#include "core/save/LocalDataMgr.h"
#include "support/OnlineTest.h"
#include "support/SharedAccountServer.h"

using nlohmann::json;

namespace {

constexpr const char* kPlayer = "5c0b7c9037ebbd1821109bd3";

class AccountSafety : public OnlineTest {
protected:
    // The game on a player's machine, with its stand-ins, logged in and its save uploaded.
    void PlayAndUpload() {
        config = {{"stand_ins", {{"store_account", kPlayer}}}};
        LogIn(R"("MarketCoin": 43210)");
        TapAndWait("Btn_Save");
        play->Expect("存档上传云端成功");
    }

    // The account server's endpoint as the game knows it, and as anyone who lists the machine's ports finds it.
    static std::string GameUrl() { return Game::Current().Own<BuildSettings>().account_url; }
    static std::string PortUrl() { return GameUrl().substr(0, GameUrl().find('?')); }

    // Another program on the machine, asking on its own.
    static HttpReply Post(const std::string& url, const char* method, const json& data) {
        HttpClient http;
        HttpReply reply;
        http.Send({.url = url, .body = json{{"method", method}, {"data", data}}.dump(), .headers = {kJson}},
                  [&](const HttpReply& ended) { reply = ended; });
        for (; http.Busy(); http.Poll()) http.WaitForActivity(10);
        return reply;
    }

    static constexpr const char* kJson = "Content-Type: application/json;charset=utf-8";
};

// Any user of the machine can reach the stand-in's port. The board it answers names nobody to act as, and a userid
// that is known all the same neither reads the save, nor replaces it, nor renames the account.
TEST_F(AccountSafety, NoOtherProgramOnTheMachineCanActAsThePlayer) {
    PlayAndUpload();
    const HttpReply board = Post(PortUrl(), "GetSurvivalDaysRankList", {{"userid", ""}});
    EXPECT_THAT(board.body, testing::Not(testing::HasSubstr(kPlayer)));

    const HttpReply read = Post(PortUrl(), "Login", {{"channel", "taptap"}, {"userid", kPlayer}});
    EXPECT_EQ(read.status, 403);
    EXPECT_THAT(read.body, testing::Not(testing::HasSubstr("43210")));
    EXPECT_EQ(Post(PortUrl(), "SaveGameData",
                   {{"game_data", R"({"MarketCoin":1})"}, {"userid", kPlayer}, {"survival_days", 0}})
                  .status,
              403);
    EXPECT_EQ(Post(PortUrl(), "SetName", {{"userid", kPlayer}, {"name", "hacked"}}).status, 403);

    const json account = json::parse(Post(GameUrl(), "Login", {{"userid", kPlayer}}).body)["data"];
    EXPECT_EQ(account["name"], "幸存者0001");
    EXPECT_EQ(json::parse(account["game_data"].get<std::string>())["MarketCoin"], 43210);
}

// The userid is all that the account server asks for, so the log shows no more of it than its end: through every kind
// of exchange of a session, replies that go missing, a relaunch, and the online save adopted on a second device.
TEST_F(AccountSafety, TheLogNeverHoldsThePlayersUserid) {
    SharedAccountServer accounts;
    config = {{"account_url", accounts.Url()}, {"stand_ins", {{"store_account", kPlayer}}}};
    LogIn(R"("MarketCoin": 43210)");
    TapAndWait("Btn_Save");
    TapAndWait("Btn_Rank");
    play->Tap("Btn_Edit");
    Fill("Obj_Amend/Txt_Name", "老鲍");
    TapAndWait("Btn_Sure");
    play->Tap("Tog_District");
    TapAndWait("mRankView/Btn_Look");
    play->Tap("mRankView/Btn_Close");
    play->Tap("btnSetting");
    play->Tap("Btn_Activate");
    accounts.losesReplies = true;
    Fill("Input_Number", "WELCOME");
    TapAndWait("mActivateView/Btn_OK");
    accounts.losesReplies = false;
    play->Relaunch();
    AwaitReplies();
    play->Tap("mActivateDroupView/Btn_Close");
    TapAndWait("BtnLogin");
    ASSERT_EQ(Market().MarketCoin, 43210 + 500);
    std::string log = LogText();

    PlayOptions device{.app = {.game = {.seed = 1}}};
    Start(std::move(device));
    AwaitReplies();
    TapAndWait("PrivacyAgreementView/Btn_OK");
    TapAndWait("BtnLogin");
    ASSERT_EQ(Market().MarketCoin, 43210) << "adopted";
    log += LogText();
    EXPECT_THAT(log, testing::Not(testing::HasSubstr(kPlayer)));
    EXPECT_THAT(log, testing::HasSubstr(R"("userid":"…9bd3")")) << "the requests are still logged";
}

// A reply that names the account is left out of the log, and so is any part of it that a reader would quote, readable
// or not: a credential cut short is no longer the text that the log conceals.
TEST_F(AccountSafety, TheLogQuotesNoPartOfAnUnreadableReply) {
    config = {{"account_url", server.Url("/user")}, {"stand_ins", {{"store_account", kPlayer}}}};
    const std::string broken = fmt::format("\"userid\":\"{}\x01\"", kPlayer);
    server.Answer("Login", fmt::format(R"({{"data":{{{}}}}})", broken));
    server.Answer("GetSurvivalDaysRankList", fmt::format(R"({{"data":{{"all_rank_owner_data":{{{}}}}}}})", broken));
    LogIn();
    TapAndWait("Btn_Rank");
    const std::string log = LogText();
    EXPECT_THAT(log, testing::HasSubstr("A reply is unreadable"));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr(std::string_view(kPlayer).substr(0, 6))));
}

}  // namespace
