/*
 * Checks the account client by what crosses the wire and what reaches the log. The first tests
 * compare request bodies and search the log for tokens and forged lines; the later ones feed it
 * broken replies, or none at all, and expect play to go on with the local record. SilentServer
 * supplies the connection that never answers, and the last test uses it on HttpClient alone,
 * without a game.
 */
#include <netinet/in.h>
#include <unistd.h>

#include "core/save/LocalDataMgr.h"
#include "engine/base/Format.h"
#include "meta/rank/RankManager.h"
#include "services/account/NetManager.h"
#include "support/OnlineTest.h"

using namespace std::chrono_literals;

namespace {

// Takes connections and never says a word.
class SilentServer {
public:
    // Port 0 lets the system choose a free one, and getsockname then writes the chosen port back
    // into address for the url. Each call returns 0 on success, so the chain stops at the first
    // that fails. Nothing ever calls accept: the kernel completes connections from the backlog,
    // which leaves the client connected and waiting.
    SilentServer() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(socket_, generic, size) || listen(socket_, 8) || getsockname(socket_, generic, &size)) ADD_FAILURE();
        url = fmt::format("http://127.0.0.1:{}/user", ntohs(address.sin_port));
    }
    ~SilentServer() { close(socket_); }

    std::string url;

private:
    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
};

using AccountClient = OnlineTest;

TEST_F(AccountClient, WritesEveryRequestMemberByMember) {
    config = {{"account_url", server.Url("/user")}, {"test_account_id", "me"}};
    Start(R"("CurrentDay": 3)", true);
    NetManager& net = *NetManager::Instance;
    // The quote has to arrive escaped and the Chinese character as plain UTF-8.
    RankManager::Instance().Play_Name = "阿\"明";
    net.Login("", {});
    net.SaveGameDate();
    net.SetArea(2);
    net.SetName({});
    net.GetSurvivalDaysRankList({});
    net.GetAreaRankList({});
    net.GetAreaSurvivalDaysRankList(5, {});
    net.UseRedeemCode("ABC", {});
    net.SetAddGameOverLog(7);
    net.SetAddSurvivalDaysLog();
    net.GetServerTime({});
    // Taken right after the calls, so that it is the record SaveGameDate sent. Wrapping the text
    // in json and dumping it adds the quotes and escapes, since game_data carries the save as a
    // string and not as an object.
    const std::string save = nlohmann::json(Saves().MarketJson()).dump();
    AwaitReplies();

    // Requests are looked up by method, so the order of sending does not matter, but bodies are
    // compared as text, so member order and spacing do.
    for (const auto& [method, data] : std::map<std::string, std::string>{
             {"Login", R"({"channel":"taptap","userid":"","taptap_accesstoken":null})"},
             {"SaveGameData", R"({"game_data":)" + save + R"(,"userid":"me","survival_days":3})"},
             {"SetArea", R"({"userid":"me","area":2})"},
             {"SetName", R"({"userid":"me","name":"阿\"明"})"},
             {"GetSurvivalDaysRankList", R"({"userid":"me"})"},
             {"GetAreaRankList", R"({"userid":"me"})"},
             {"GetAreaSurvivalDaysRankList", R"({"userid":"me","area":5})"},
             {"UseRedeemCode", R"({"userid":"me","redeem_code":"ABC"})"},
             {"AddGameOverLog", R"({"userid":"me","result_id":7})"},
             {"AddSurvivalDaysLog", R"({"userid":"me"})"},
             {"GetServerTime", R"("0")"}}) {
        const auto request = server.Asked(method).at(0);
        EXPECT_EQ(request.body, fmt::format(R"({{"method":"{}","data":{}}})", method, data));
        EXPECT_EQ(request.contentType, "application/json;charset=utf-8");
        EXPECT_EQ(request.target, "/user") << "a configured server is sent no key of the stand-in's";
    }
}

TEST_F(AccountClient, NeverLogsAnAccessTokenEvenWhenItIsEchoed) {
    config["account_url"] = server.Url("/user");
    server.Answer("Login", R"({"msg":"token s3cret accepted"})");
    Start("", true);
    NetManager::Instance->TapLogin("s3cret", {}, "me");
    AwaitReplies();
    // Proves that the token was really sent, without which its absence from the log would mean
    // nothing.
    EXPECT_THAT(server.Asked("Login").at(0).body, testing::HasSubstr(R"("taptap_accesstoken":"s3cret")"));
    EXPECT_THAT(LogText(), testing::Not(testing::HasSubstr("s3cret")));
}

TEST_F(AccountClient, AReplyCannotWriteALineOfItsOwnIntoTheLog) {
    config["account_url"] = server.Url("/user");
    // Holds a line break followed by what looks like a log entry, then a byte that is not valid
    // UTF-8. In the log the break has to become the two characters \n and the byte U+FFFD.
    server.Answer("GetSurvivalDaysRankList", "{}\n1999-01-01 00:00:00.000 E the save is lost\xff");
    LogIn();
    TapAndWait("Btn_Rank");
    const std::string log = LogText();
    for (const std::string_view line : Split(log, '\n')) EXPECT_FALSE(line.starts_with("1999")) << line;
    EXPECT_THAT(log, testing::HasSubstr("{}\\n1999-01-01 00:00:00.000 E the save is lost\uFFFD"));
}

TEST_F(AccountClient, BrokenRepliesChangeNothing) {
    const std::string sound = R"({"data":{"userid":"u","game_data":"{\"MarketCoin\":1}","all_rank_list":{}}})";
    std::string manyMembers = R"({"data":{)";
    // Every entry ends in a comma, so the "last" member added below closes the list properly and
    // the reply is valid JSON with 80,001 members.
    for (int i = 0; i < 80'000; ++i) manyMembers += fmt::format(R"("{}":0,)", i);
    // The first body is sound and fails by its status alone; the third is cut inside its last key.
    // The 100,000 brackets try the parser's nesting. The final one is valid too, as JSON allows
    // trailing blanks, so only its extra 20 MiB speak against it.
    const std::pair<std::string, int> replies[] = {
        {sound, 500},
        {"", 200},
        {sound.substr(0, sound.size() - 9), 200},
        {R"({"data":{"userid":[],"all_rank_list":7}})", 200},
        {R"({"code":200,"data":null})", 200},
        {std::string(100'000, '['), 200},
        {manyMembers + R"("last":0}})", 200},
        {sound + std::string(20 << 20, ' '), 200},
    };
    config["account_url"] = server.Url("/user");
    for (const auto& [body, status] : replies) {
        // Shortened, as a body may be over 20 MiB long.
        SCOPED_TRACE(body.substr(0, 60));
        server.Answer("Login", body, status);
        server.Answer("GetSurvivalDaysRankList", body, status);
        LogIn(R"("MarketCoin": 77)");
        TapAndWait("Btn_Rank");
        EXPECT_TRUE(play->CanTap("Btn_Battle"));
        // The sound reply's save holds 1 coin, so 77 shows that nothing of it was taken over.
        EXPECT_EQ(Market().MarketCoin, 77);
        EXPECT_FALSE(Prefs().HasKey("Save_Data_bool")) << "the real online save must still get its turn";
    }
}

TEST_F(AccountClient, AServerThatIsDownOrHangsHoldsUpNeitherPlayNorQuitting) {
    const SilentServer hanging;
    // The first address is copied from a temporary server that closes its socket when destroyed;
    // the second one's stays open and silent.
    for (const std::string& url : {SilentServer().url, hanging.url}) {
        config["account_url"] = url;
        StartAndAgree();
        const auto start = std::chrono::steady_clock::now();
        play->Tap("BtnLogin");
        play->Tap("Btn_Save");
        // Steps the game directly, as waiting for replies would mean waiting for the hanging
        // server.
        for (int step = 0; step < 120; ++step) Game::Current().Step();
        EXPECT_TRUE(play->Shown("MainView"));
        // Quitting falls inside the measured time, so a shutdown that waited for the open requests
        // would break the limit of half the default timeout.
        play.reset();
        EXPECT_LT(std::chrono::steady_clock::now() - start, HttpRequest().timeout / 2);
    }
}

TEST(HttpClient, GivesUpOnASilentServer) {
    const SilentServer hanging;
    HttpClient http;
    // Starts at 200 so that the 0 below can only come from the callback.
    HttpReply reply{.status = 200};
    http.Send({.url = hanging.url, .timeout = 50ms}, [&](const HttpReply& ended) { reply = ended; });
    for (; http.Busy(); http.Poll()) http.WaitForActivity(10);
    EXPECT_EQ(reply.status, 0);
    EXPECT_NE(reply.error, "");
}

}  // namespace
