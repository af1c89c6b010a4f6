/*
 * Drives the local account server, store and maker service, and the socket server that carries
 * requests to them. Most account tests hand a request straight to Answer and read the JSON that
 * comes back, while the transport test sends its requests through HttpClient and a real socket.
 * The LocalServer tests surround one ordinary client with Loiterer connections that leave their
 * requests unfinished, then check that the client is answered and which connections are cut. A
 * test that sends through HttpClient keeps calling Poll until Busy turns false, and reads the
 * reply after that.
 */
#include <algorithm>
#include <array>
#include <chrono>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/net/HttpClient.h"
#include "services/maker/MD5Creator.h"
#include "stand_ins/Files.h"
#include "stand_ins/maker_api/IdNumber.h"
#include "stand_ins/maker_api/MakerApi.h"
#include "stand_ins/store/LocalStore.h"
#include "support/SharedAccountServer.h"

using nlohmann::json;

namespace {

class LocalAccounts : public testing::Test {
protected:
    // Calls Answer without a socket, so the query is given already split and decoded. The key is a
    // parameter so that a test can present a wrong one; the overload below fills in the right one.
    LocalServer::Response Post(const std::string& body, const std::string& key) {
        return accounts.Answer(
            {.method = "POST", .query = {{"key", key}}, .contentType = "application/json", .body = body});
    }
    LocalServer::Response Post(const std::string& body) { return Post(body, accounts.Key()); }
    // Returns just the "data" member and does not look at the status. A body that is not JSON
    // throws here, while an object without "data" yields null, which then fails the caller's
    // comparison.
    json Ask(const char* method, const json& data) {
        return json::parse(Post(json{{"method", method}, {"data", data}}.dump()).body)["data"];
    }

    // Must stay declared before accounts, whose initialiser uses its path; members are destroyed
    // in reverse, so the folder also outlives the server.
    TemporaryFolder folder;
    AccountServer accounts{folder.Path() / "server", SharedAccountServer::Assets(), {}};
};

TEST_F(LocalAccounts, ABadRequestGets400AndAFailedWrite500) {
    // One body for each kind of mistake: empty, not an object, an unknown method, an empty userid,
    // an area out of range, a missing game_data and a name that is not a string.
    for (const char* body : {"", "[]", R"({"method":"Dance"})", R"({"method":"Login","data":{"userid":""}})",
                             R"({"method":"SetArea","data":{"userid":"a","area":6}})",
                             R"({"method":"SaveGameData","data":{"userid":"a"}})",
                             R"({"method":"SetName","data":{"userid":"a","name":3}})"}) {
        EXPECT_EQ(Post(body).status, 400) << body;
    }
    const std::string save = R"({"method":"SaveGameData","data":{"userid":"a","game_data":"{}"}})";
    // Shows that this account can be written to, so that the 500 below comes from the folder being
    // gone and not from the request.
    EXPECT_EQ(Post(save).status, 200);
    std::filesystem::remove_all(folder.Path() / "server");
    EXPECT_EQ(Post(R"({"method":"AddGameOverLog","data":{"userid":"a"}})").status, 500);
}

TEST(LocalAccountsDamage, ADamagedDatabaseIsSetAsideAndToldAndAFreshOneAnswersFromThen) {
    const std::pair<std::string_view, std::function<void(const std::filesystem::path&)>> damages[] = {
        {"random bytes", [](const auto& file) { WriteWholeFile(file, std::string(4096, '\x5a')); }},
        {"a pipe",
         [](const auto& file) {
             // mkfifo fails with EEXIST on a path that is taken, so the database has to go first.
             std::filesystem::remove(file);
             ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
         }},
        {"damaged pages under a sound header",  // only a check finds these
         [](const auto& file) {
             std::string bytes = ReadWholeFile(file);
             // Starts 16 bytes into the second 4096-byte page and changes every fifth byte from
             // there. The first page, which holds SQLite's header, stays whole, so the file still
             // looks like a database when it is opened.
             for (size_t at = 4096 + 16; at < bytes.size(); at += 5) bytes[at] = '\x77';
             WriteWholeFile(file, bytes);
         }},
    };
    const std::string login = R"({"method":"Login","data":{"userid":"player-1"}})";
    for (const auto& [what, damage] : damages) {
        SCOPED_TRACE(what);
        const TemporaryFolder folder;
        const std::filesystem::path file = folder.Path() / "accounts.db";
        const auto makeServer = [&] { return AccountServer(folder.Path(), SharedAccountServer::Assets(), {}); };
        {
            // The inner scope ends this server before the damage is done, so the database has been
            // created, used and closed by then, and the next server has to open what lies on the
            // disk.
            AccountServer earlier = makeServer();
            ASSERT_EQ(earlier
                          .Answer({.method = "POST",
                                   .query = {{"key", earlier.Key()}},
                                   .contentType = "application/json",
                                   .body = login})
                          .status,
                      200);
        }
        damage(file);

        AccountServer accounts = makeServer();
        std::vector<std::string> told;
        // Registered after the constructor has run, so the notice must still reach a callback that
        // is set this late.
        accounts.TellWhenSetAside([&](const std::string& keptAs) { told.push_back(keptAs); });
        // The second request shows that the fresh database goes on answering and that the notice
        // is not repeated.
        for (int request = 0; request < 2; ++request) {
            const auto reply = accounts.Answer({.method = "POST",
                                                .query = {{"key", accounts.Key()}},
                                                .contentType = "application/json",
                                                .body = login});
            EXPECT_EQ(reply.status, 200) << reply.body;
        }
        EXPECT_THAT(told, testing::ElementsAre("accounts.db.damaged-1")) << "told once";
        // symlink_status reads the entry's metadata without opening it, so the check cannot block
        // on the pipe that was set aside.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(file.string() + ".damaged-1")));
        // In the pipe's case this also proves that a real file has taken its place.
        EXPECT_TRUE(std::filesystem::is_regular_file(file));
    }
}

TEST_F(LocalAccounts, NamesAreCheckedAndNeverReadAsSql) {
    const auto rename = [&](const char* userid, const char* name) {
        return Ask("SetName", {{"userid", userid}, {"name", name}})["error_code"];
    };
    // Empty, blank, holding a line break, eleven characters long, and a name in mixed case that is
    // refused all the same.
    for (const char* name : {"", " ", "a\nb", "十一个字的名字太长了啊", "AdMiN1"}) {
        EXPECT_EQ(rename("a", name), "Name Violation") << name;
    }
    EXPECT_EQ(rename("a", "' OR 1;--"), "OK");
    // An account may take the name it already has; the same name from another userid, next, is a
    // repeat. That userid carries a quote too, so both fields are tried.
    EXPECT_EQ(rename("a", "' OR 1;--"), "OK");
    EXPECT_EQ(rename("b' OR '1", "' OR 1;--"), "Name Repeat");
    EXPECT_EQ(Ask("Login", {{"userid", "a"}})["name"], "' OR 1;--");
}

TEST_F(LocalAccounts, TheBoardListsAHundredAndKeepsEachAccountsBest) {
    const auto save = [&](const std::string& userid, int days) {
        Ask("SaveGameData", {{"userid", userid}, {"game_data", "{}"}, {"survival_days", days}});
    };
    // One account more than the board lists, each with as many days as its userid says. Account 1
    // has the fewest and drops off, which is why its owner's rank is -1 below.
    for (int days = 1; days <= 101; ++days) save(std::to_string(days), days);
    // A later, shorter run must not lower the 101 days already on the board.
    save("101", 1);
    const json board = Ask("GetSurvivalDaysRankList", {{"userid", "1"}});
    EXPECT_EQ(board["all_rank_list"].size(), 100u);
    // The list is an object keyed by place, written as a string, and not an array.
    EXPECT_EQ(board["all_rank_list"]["1"]["survival_days"], 101);
    EXPECT_EQ(board["all_rank_owner_data"]["rank"], -1);
}

TEST_F(LocalAccounts, TheBoardFollowsTheNightsSurvivedAndKeepsTheBestRun) {
    const auto days = [&] {
        return Ask("GetSurvivalDaysRankList", {{"userid", "a"}})["all_rank_owner_data"]["survival_days"];
    };
    const auto survive = [&] { Ask("AddSurvivalDaysLog", {{"userid", "a"}}); };
    survive();
    EXPECT_EQ(days(), 1);
    survive();
    EXPECT_EQ(days(), 2) << "every night answered counts, with no save between";
    // Puts the current run at 5, so the next night makes it 6 and not 3.
    Ask("SaveGameData", {{"userid", "a"}, {"game_data", "{}"}, {"survival_days", 5}});
    survive();
    EXPECT_EQ(days(), 6) << "a save tells where the run stands";
    // Ends the run but not the record: the next night makes the new run 1 while the best stays 6.
    // Six more nights bring the run to 7, which is the first to beat it.
    Ask("AddGameOverLog", {{"userid", "a"}, {"result_id", 0}});
    survive();
    EXPECT_EQ(days(), 6) << "a new run counts from nought, and the best run stays";
    for (int night = 0; night < 6; ++night) survive();
    EXPECT_EQ(days(), 7);
}

TEST_F(LocalAccounts, ServeOnlyTheirOwnGameAndListNoOneElsesUserid) {
    const std::string save = R"({"method":"SaveGameData","data":{"userid":"a","game_data":"{}","survival_days":2}})";
    // No key at all, the key without its first character, the key with one too many, and a key of
    // the wrong value.
    for (const std::string& key :
         {std::string(), accounts.Key().substr(1), accounts.Key() + "0", std::string(32, '0')}) {
        EXPECT_EQ(Post(save, key).status, 403) << key;
    }
    EXPECT_EQ(Post(R"({"method":"Login","data":{"userid":"a"}})", accounts.Key() + "\n").status, 403);
    Ask("SaveGameData", {{"userid", "b"}, {"game_data", "{}"}, {"survival_days", 1}});
    // The one row is b's. Had any of the refused saves above been written, a would be listed as
    // well.
    EXPECT_EQ(Ask("GetSurvivalDaysRankList", {{"userid", ""}})["all_rank_list"].size(), 1u) << "a saved nothing";

    // With 2 days against 1, a takes first place and b second, the order and the rank that the
    // checks below rely on.
    Ask("SaveGameData", {{"userid", "a"}, {"game_data", "{}"}, {"survival_days", 2}});
    const auto userids = [](const json& board) {
        std::vector<std::string> named;
        // items() walks the keys in string order, which matches the places for the two rows here;
        // from ten rows on, "10" would come before "2".
        for (const auto& [place, row] : board["all_rank_list"].items()) named.push_back(row["userid"]);
        return named;
    };
    for (const char* method : {"GetSurvivalDaysRankList", "GetAreaSurvivalDaysRankList"}) {
        const json guests = Ask(method, {{"userid", ""}, {"area", 0}});
        // A guest, who gives no userid, sees both rows with the userid blanked, while b finds its
        // own filled in and a's still blank.
        EXPECT_THAT(userids(guests), testing::ElementsAre("", "")) << method;
        EXPECT_EQ(guests["all_rank_owner_data"]["userid"], "") << method;
        const json owners = Ask(method, {{"userid", "b"}, {"area", 0}});
        EXPECT_THAT(userids(owners), testing::ElementsAre("", "b")) << method;
        EXPECT_EQ(owners["all_rank_owner_data"]["userid"], "b") << method;
        EXPECT_EQ(owners["all_rank_owner_data"]["rank"], 2) << method;
    }
}

// Through the real transport, which splits and decodes the query: only the key itself, in the query, is let in. It is
// never looked for in a header or the body, and the first of two keys counts.
TEST(LocalAccountsTransport, TakeTheKeyFromTheQueryAlone) {
    SharedAccountServer server;
    const std::string key = server.accounts.Key();
    std::string encoded;
    // Writes each character as a percent escape, "a" as %61 for instance, so the key matches only
    // once the query has been decoded.
    for (const char digit : key) encoded += fmt::format("%{:02X}", digit);
    const std::string rank = R"({"method":"GetSurvivalDaysRankList","data":{"userid":""}})";
    const std::string keyed = R"({"method":"GetSurvivalDaysRankList","key":")" + key + R"(","data":{"userid":""}})";
    // An empty first key counts as the first and shuts out the right one after it, the parameter's
    // name is case-sensitive, and two halves are not joined. In the last row %75 is "u", so it
    // asks for /user without a key.
    const struct {
        std::string target, header, body;
        int status;
    } cases[] = {
        {"/user?key=" + key, "", rank, 200},
        {"/user?x=1&key=" + key, "", rank, 200},
        {"/user?key=" + encoded, "", rank, 200},
        {"/user?key=" + key + "&key=0", "", rank, 200},
        {"/user?key=0&key=" + key, "", rank, 403},
        {"/user?key=&key=" + key, "", rank, 403},
        {"/user?KEY=" + key, "", rank, 403},
        {"/user?key=" + key.substr(0, 16) + "&key=" + key.substr(16), "", rank, 403},
        {"/user?key=" + key + "+", "", rank, 403},
        {"/user", "key: " + key, rank, 403},
        {"/user", "Cookie: key=" + key, rank, 403},
        {"/user", "", keyed, 403},
        {"/%75ser", "", rank, 403},
    };
    HttpClient http;
    for (const auto& [target, header, body, status] : cases) {
        HttpReply reply;
        std::vector<std::string> headers{"Content-Type: application/json;charset=utf-8"};
        if (!header.empty()) headers.push_back(header);
        http.Send({.url = server.socket.Origin() + target, .body = body, .headers = headers},
                  [&](const HttpReply& ended) { reply = ended; });
        // The callback writes to reply, which lives for one round of the loop, so the request has
        // to be finished before the round ends.
        for (; http.Busy(); http.Poll()) http.WaitForActivity(10);
        EXPECT_EQ(reply.status, status) << target << " " << header;
    }
}

TEST_F(LocalAccounts, AnswerAPlayerWhoAsksAgainForASpentCodeWithItsGiftsOnceMore) {
    const auto redeem = [&](const char* userid, const char* code) {
        return Ask("UseRedeemCode", {{"userid", userid}, {"redeem_code", code}});
    };
    const json first = redeem("a", "welcome");
    EXPECT_EQ(first["error_code"], "OK");
    EXPECT_EQ(first["drop_items"].size(), 2u);
    // The same code in capitals counts as spent, so case makes no difference. The reply carries
    // the error and the gifts together.
    const json again = redeem("a", "WELCOME");
    EXPECT_EQ(again["error_code"], "Redeem Code Spent");
    EXPECT_EQ(again["drop_items"], first["drop_items"]);
    // A code is spent for each player separately.
    EXPECT_EQ(redeem("b", "WELCOME")["error_code"], "OK");
    EXPECT_EQ(redeem("a", "NO SUCH CODE")["error_code"], "Redeem Code Invalid");
}

TEST(LocalStoreAccount, AnIdLeftForAllToReadIsTheOwnersAloneOnceTheGameStarts) {
    const TemporaryFolder folder;
    const std::filesystem::path id = folder.Path() / "stand_ins/store_account";
    ASSERT_TRUE(WriteWholeFile(id, "0123456789abcdef01234567"));
    std::filesystem::permissions(id, std::filesystem::perms::group_read | std::filesystem::perms::others_read,
                                 std::filesystem::perm_options::add);
    const LocalStore store(folder.Path(), {});
    // Masking with perms::all compares just the permission bits; what must be left is 0600.
    EXPECT_EQ(std::filesystem::status(id).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(LocalStoreAccount, APipeInThePlaceOfTheIdHoldsUpNoLogin) {
    const TemporaryFolder folder;
    // mkfifo creates no missing folders, so the parent has to be there first.
    std::filesystem::create_directory(folder.Path() / "stand_ins");
    mkfifo((folder.Path() / "stand_ins/store_account").c_str(), 0600);
    // Runs in a child process, so a login that blocks is ended by the alarm's signal and fails the
    // test without hanging the others. The child exits straight after Login, so a 24-character id
    // must have arrived by the time the call returns.
    EXPECT_EXIT(
        {
            alarm(10);  // reading a pipe waits for a writer
            LocalStore store(folder.Path(), {});
            std::string id;
            store.Login([&](const StorePlatform::Answer& answer) { id = answer.value; });
            _exit(id.size() == 24 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST(LocalMakerApi, ServesOnlySignedRequestsAndItsOwnPages) {
    const TemporaryFolder folder;
    const MakerApi maker(folder.Path(), SharedAccountServer::Assets(), {});
    const auto login = [&](const char* time) {
        // Signs the time "100" whatever time the request carries, so a request with "101" does not
        // match its signature.
        const std::string sign = MD5Creator::GenerateSignature("1", "100", maker.Key());
        const LocalServer::Request request{
            .path = "/v1/user/login", .query = {{"package_id", "1"}, {"time", time}, {"sign", sign}, {"user_id", "0"}}};
        return json::parse(maker.Answer(request).body)["errno"];
    };
    // In this reply 1 means success and 0 a refusal.
    EXPECT_EQ(login("100"), 1);
    EXPECT_EQ(login("101"), 0);
    EXPECT_EQ(maker.Answer({.path = "/../AccountServer.json"}).status, 404);
}

TEST(LocalMakerApi, ReadsTheAgeFromASoundIdentityNumber) {
    // Midnight UTC at the start of 31 December 1999. The number's seventh to fourteenth digits
    // give the birth date, 1949-12-31, so the holder turns 50 at this very second and is 49 one
    // second earlier.
    constexpr std::int64_t kLastDayOf1999 = 946'598'400;
    EXPECT_EQ(AgeOfHolder("11010519491231002x", kLastDayOf1999), 50);
    EXPECT_EQ(AgeOfHolder("11010519491231002X", kLastDayOf1999 - 1), 49);
    // A wrong check digit, then a number two digits short. In the last one the check digit is
    // right, since a weighted sum of 0 calls for a 1, but month 0 and day 0 make no date.
    for (const char* number : {"110105194912310021", "1101051949123100", "000000000000000001"}) {
        EXPECT_EQ(AgeOfHolder(number, kLastDayOf1999), std::nullopt) << number;
    }
}

// A connection from some other process on the machine, which sends `start` and then waits, or says a little more now
// and then.
class Loiterer {
public:
    Loiterer(int port, std::string_view start) {
        const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        // A constructor cannot use the ASSERT macros, which return, so a failure is recorded and
        // the test goes on. A socket that could not be created shows up here as well.
        if (connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) ADD_FAILURE();
        Say(start);
    }
    void Say(std::string_view more) const {
        // Without MSG_NOSIGNAL, writing to a connection the server has closed could raise SIGPIPE
        // and end the whole test process. Empty text sends 0 bytes and passes.
        if (send(socket_, more.data(), more.size(), MSG_NOSIGNAL) != std::ssize(more)) ADD_FAILURE();
    }
    ~Loiterer() { close(socket_); }
    Loiterer(const Loiterer&) = delete;
    Loiterer& operator=(const Loiterer&) = delete;

    // After whatever the server had to say.
    bool IsClosedWithin(std::chrono::milliseconds time) const { return Listen(time).second; }
    // What the server said before it closed the connection or fell silent for `time`.
    std::string Heard(std::chrono::milliseconds time) const { return Listen(time).first; }

private:
    // The time limits each silence and not the whole call, since it starts anew after every piece
    // received. What is read is gone from the socket, so a later call returns only what came after
    // it.
    std::pair<std::string, bool> Listen(std::chrono::milliseconds time) const {
        pollfd watched{.fd = socket_, .events = POLLIN};
        std::string heard;
        std::array<char, 512> said{};
        while (poll(&watched, 1, static_cast<int>(time.count())) == 1) {
            const ssize_t got = recv(socket_, said.data(), said.size(), 0);
            // 0 is an orderly close and a negative result an error such as a reset; both count as
            // closed.
            if (got <= 0) return {heard, true};
            heard.append(said.data(), static_cast<size_t>(got));
        }
        return {heard, false};
    }

    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
};

TEST(LocalServer, ThousandsOfConnectionsThatSayNothingStopHalfwayOrTrickleHoldUpNoOneElse) {
    using namespace std::chrono_literals;
    using Clock = std::chrono::steady_clock;
    LocalServer server([](const LocalServer::Request&) { return LocalServer::Response{.body = "here"}; });
    // The port is whatever follows the last colon of the origin, as the first one belongs to
    // "http:".
    const int port = std::stoi(server.Origin().substr(server.Origin().rfind(':') + 1));
    // Each connection takes a descriptor at both ends, and this process is both.
    constexpr int kSilent = 250;
    constexpr int kTrickling = 1000;
    rlimit descriptors{};
    getrlimit(RLIMIT_NOFILE, &descriptors);
    // 2 * (2 * 250 + 1000) + 100 = 3100 descriptors: both ends of 1500 connections, and 100 for
    // everything else.
    ASSERT_GT(descriptors.rlim_cur, 2 * (2 * kSilent + kTrickling) + 100) << "too few descriptors for the crowd";

    const auto start = Clock::now();
    std::vector<std::unique_ptr<Loiterer>> silent;
    std::vector<std::unique_ptr<Loiterer>> trickling;
    for (int i = 0; i < kSilent; ++i) {
        silent.push_back(std::make_unique<Loiterer>(port, ""));
        // The blank line that ends the headers is missing, so the server goes on waiting for more.
        silent.push_back(std::make_unique<Loiterer>(port, "POST /user HTTP/1.1\r\nContent-Length: 9\r\n"));
    }
    // Each sends a byte of an endless header twice a second, never quiet for long enough to be taken for idle.
    for (int i = 0; i < kTrickling; ++i) {
        trickling.push_back(std::make_unique<Loiterer>(port, "POST /user HTTP/1.1\r\nX: "));
    }
    // A burst of connections is taken at once rather than turned away to knock again a second later.
    EXPECT_LT(Clock::now() - start, 1s);

    HttpClient http;
    HttpReply reply;
    const auto asked = Clock::now();
    // Stays at the maximum if no reply comes, so the time check below fails as well.
    auto answered = Clock::time_point::max();
    http.Send({.url = server.Origin() + "/user", .body = "{}", .timeout = 5s}, [&](const HttpReply& ended) {
        reply = ended;
        answered = Clock::now();
    });
    std::vector<bool> cut(trickling.size());
    // Ends once all the tricklers are cut, or 8 seconds after the start. The client is polled in
    // every round, so its answer is timed while the crowd is still trickling.
    for (auto next = Clock::now(); Clock::now() - start < 8s && std::ranges::count(cut, false) > 0;) {
        http.WaitForActivity(10);
        http.Poll();
        if (Clock::now() < next) continue;
        // Counts from the planned time and not from now, so a slow round does not push back the
        // ones after it.
        next += 500ms;
        for (size_t i = 0; i < trickling.size(); ++i) {
            // Looks before speaking, with no wait: a byte sent to a connection already closed
            // could be reported as a failure by Say.
            if (!cut[i]) cut[i] = trickling[i]->IsClosedWithin(0ms);
            if (!cut[i]) trickling[i]->Say("x");
        }
    }
    for (; http.Busy(); http.Poll()) http.WaitForActivity(10);
    EXPECT_EQ(reply.body, "here");
    // Generous for the sanitizers: with a thread a connection it took many seconds.
    EXPECT_LT(answered - asked, 1s);
    // However lively, a connection has a few seconds in all to send its request.
    EXPECT_EQ(std::ranges::count(cut, true), std::ssize(cut));
    for (const auto& other : silent) EXPECT_TRUE(other->IsClosedWithin(3s));
}

// A crowd that reconnects as soon as it is cut would keep out a server's newcomers for good, the game's own among them.
TEST(LocalServer, OverItsCapTheConnectionThatHasWaitedLongestMakesWay) {
    using namespace std::chrono_literals;
    constexpr size_t kCap = 20;
    LocalServer server([](const LocalServer::Request&) { return LocalServer::Response{.body = "here"}; }, kCap);
    const int port = std::stoi(server.Origin().substr(server.Origin().rfind(':') + 1));
    std::vector<std::unique_ptr<Loiterer>> crowd;
    // 60 connections against a cap of 20, alternately silent and stopped inside a header, so the
    // earliest have to make way well before the client arrives.
    for (size_t i = 0; i < 3 * kCap; ++i) {
        crowd.push_back(std::make_unique<Loiterer>(port, i % 2 == 0 ? "" : "POST /user HTTP/1.1\r\nX: "));
    }

    HttpClient http;
    HttpReply reply;
    http.Send({.url = server.Origin() + "/user", .body = "{}", .timeout = 5s},
              [&](const HttpReply& ended) { reply = ended; });
    for (; http.Busy(); http.Poll()) http.WaitForActivity(10);
    EXPECT_EQ(reply.body, "here") << reply.error;
    // Well before the second of silence that would close it anyway.
    EXPECT_TRUE(crowd.front()->IsClosedWithin(300ms));
}

TEST(LocalServer, BodiesHeldBackBeforeTheirLastByteAreCutOnceTheyGrowLarge) {
    using namespace std::chrono_literals;
    LocalServer server([](const LocalServer::Request&) { return LocalServer::Response{.body = "here"}; });
    const int port = std::stoi(server.Origin().substr(server.Origin().rfind(':') + 1));
    // Declares exactly 1 MiB and sends one byte less, so the size is within the limit but the
    // request is not complete.
    const std::string almost =
        "POST /user HTTP/1.1\r\nContent-Length: 1048576\r\n\r\n" + std::string((1 << 20) - 1, ' ');
    std::vector<std::unique_ptr<Loiterer>> crowd;
    for (int i = 0; i < 40; ++i) crowd.push_back(std::make_unique<Loiterer>(port, almost));

    HttpClient http;
    HttpReply reply;
    // A complete body of half a megabyte must still get through while the crowd's 40 MiB or so is
    // held back.
    http.Send({.url = server.Origin() + "/user", .body = std::string(500'000, ' '), .timeout = 5s},
              [&](const HttpReply& ended) { reply = ended; });
    for (; http.Busy(); http.Poll()) http.WaitForActivity(10);
    EXPECT_EQ(reply.body, "here") << reply.error;
    // Well before the second of silence that would close them anyway.
    EXPECT_TRUE(crowd.front()->IsClosedWithin(300ms));
    // The newest is still open, so the cut starts with the oldest and stops before it has taken
    // them all.
    EXPECT_FALSE(crowd.back()->IsClosedWithin(300ms));
}

TEST(LocalServer, ARequestLargerThanAMebibyteIsRefusedUnread) {
    LocalServer server([](const LocalServer::Request&) { return LocalServer::Response{.body = "here"}; });
    const int port = std::stoi(server.Origin().substr(server.Origin().rfind(':') + 1));
    // One byte over 1 MiB is declared but only "{" is sent, so the 413 has to come from the
    // declared length alone.
    const Loiterer large(port, "POST /user HTTP/1.1\r\nContent-Length: 1048577\r\n\r\n{");
    EXPECT_THAT(large.Heard(std::chrono::seconds(3)), testing::StartsWith("HTTP/1.1 413"));
    // A header line that goes on for 100,000 bytes without an end gets its own status, 431.
    const Loiterer endless(port, "POST /user HTTP/1.1\r\nX: " + std::string(100'000, 'x'));
    EXPECT_THAT(endless.Heard(std::chrono::seconds(3)), testing::StartsWith("HTTP/1.1 431"));
}

TEST(BuildSettings, AFaultyFileIsNamedWithoutQuotingItsKeys) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "config.json";
    // JSON that breaks off inside a string, an address with an unsupported scheme, and a top level
    // that is not an object. A JSON parser's own message may quote the text it stopped at, so
    // passing it on unchanged could reveal the key.
    for (const char* text : {R"({"maker_key": "s3cret)", R"({"account_url": "ftp://s3cret"})", "[]"}) {
        WriteWholeFile(file, text);
        EXPECT_THAT([&] { BuildSettings::Load(file); },
                    testing::ThrowsMessage<std::runtime_error>(
                        testing::AllOf(testing::HasSubstr("config.json"), testing::Not(testing::HasSubstr("s3cret")))));
    }
}

}  // namespace
