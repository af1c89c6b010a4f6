#include "core/BuildSettings.h"
#include "core/save/LocalDataMgr.h"
#include "support/OnlineTest.h"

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

// The userid is all that the account server asks for, so a session's log shows no more of it than its end.
TEST_F(AccountSafety, TheLogNeverHoldsThePlayersUserid) {
    PlayAndUpload();
    TapAndWait("Btn_Rank");
    play->Tap("mRankView/Btn_Close");
    play->Relaunch();
    AwaitReplies();
    TapAndWait("BtnLogin");
    const std::string log = LogText();
    EXPECT_THAT(log, testing::Not(testing::HasSubstr(kPlayer)));
    EXPECT_THAT(log, testing::HasSubstr(R"("userid":"…9bd3")")) << "the requests are still logged";
}

}  // namespace
