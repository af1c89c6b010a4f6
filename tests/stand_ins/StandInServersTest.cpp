#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "services/maker/MD5Creator.h"
#include "stand_ins/Files.h"
#include "stand_ins/maker_api/IdNumber.h"
#include "stand_ins/maker_api/MakerApi.h"
#include "support/SharedAccountServer.h"

using nlohmann::json;

namespace {

class LocalAccounts : public testing::Test {
protected:
    LocalServer::Response Post(const std::string& body) {
        return accounts.Answer({.method = "POST", .contentType = "application/json", .body = body});
    }
    json Ask(const char* method, const json& data) {
        return json::parse(Post(json{{"method", method}, {"data", data}}.dump()).body)["data"];
    }

    TemporaryFolder folder;
    AccountServer accounts{folder.Path() / "server", SharedAccountServer::Assets(), {}};
};

TEST_F(LocalAccounts, ABadRequestGets400AndAFailedWrite500) {
    for (const char* body : {"", "[]", R"({"method":"Dance"})", R"({"method":"Login","data":{"userid":""}})",
                             R"({"method":"SetArea","data":{"userid":"a","area":6}})",
                             R"({"method":"SaveGameData","data":{"userid":"a"}})",
                             R"({"method":"SetName","data":{"userid":"a","name":3}})"}) {
        EXPECT_EQ(Post(body).status, 400) << body;
    }
    const std::string save = R"({"method":"SaveGameData","data":{"userid":"a","game_data":"{}"}})";
    EXPECT_EQ(Post(save).status, 200);
    std::filesystem::remove_all(folder.Path() / "server");
    EXPECT_EQ(Post(R"({"method":"AddGameOverLog","data":{"userid":"a"}})").status, 500);
}

TEST_F(LocalAccounts, NamesAreCheckedAndNeverReadAsSql) {
    const auto rename = [&](const char* userid, const char* name) {
        return Ask("SetName", {{"userid", userid}, {"name", name}})["error_code"];
    };
    for (const char* name : {"", " ", "a\nb", "十一个字的名字太长了啊", "AdMiN1"}) {
        EXPECT_EQ(rename("a", name), "Name Violation") << name;
    }
    EXPECT_EQ(rename("a", "' OR 1;--"), "OK");
    EXPECT_EQ(rename("a", "' OR 1;--"), "OK");
    EXPECT_EQ(rename("b' OR '1", "' OR 1;--"), "Name Repeat");
    EXPECT_EQ(Ask("Login", {{"userid", "a"}})["name"], "' OR 1;--");
}

TEST_F(LocalAccounts, TheBoardListsAHundredAndKeepsEachAccountsBest) {
    const auto save = [&](const std::string& userid, int days) {
        Ask("SaveGameData", {{"userid", userid}, {"game_data", "{}"}, {"survival_days", days}});
    };
    for (int days = 1; days <= 101; ++days) save(std::to_string(days), days);
    save("101", 1);
    const json board = Ask("GetSurvivalDaysRankList", {{"userid", "1"}});
    EXPECT_EQ(board["all_rank_list"].size(), 100u);
    EXPECT_EQ(board["all_rank_list"]["1"]["survival_days"], 101);
    EXPECT_EQ(board["all_rank_owner_data"]["rank"], -1);
}

TEST(LocalMakerApi, ServesOnlySignedRequestsAndItsOwnPages) {
    const TemporaryFolder folder;
    const MakerApi maker(folder.Path(), SharedAccountServer::Assets(), {});
    const auto login = [&](const char* time) {
        const std::string sign = MD5Creator::GenerateSignature("1", "100", maker.Key());
        const LocalServer::Request request{
            .path = "/v1/user/login", .query = {{"package_id", "1"}, {"time", time}, {"sign", sign}, {"user_id", "0"}}};
        return json::parse(maker.Answer(request).body)["errno"];
    };
    EXPECT_EQ(login("100"), 1);
    EXPECT_EQ(login("101"), 0);
    EXPECT_EQ(maker.Answer({.path = "/../AccountServer.json"}).status, 404);
}

TEST(LocalMakerApi, ReadsTheAgeFromASoundIdentityNumber) {
    constexpr std::int64_t kLastDayOf1999 = 946'598'400;
    EXPECT_EQ(AgeOfHolder("11010519491231002x", kLastDayOf1999), 50);
    EXPECT_EQ(AgeOfHolder("11010519491231002X", kLastDayOf1999 - 1), 49);
    for (const char* number : {"110105194912310021", "1101051949123100", "000000000000000001"}) {
        EXPECT_EQ(AgeOfHolder(number, kLastDayOf1999), std::nullopt) << number;
    }
}

TEST(BuildSettings, AFaultyFileIsNamedWithoutQuotingItsKeys) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "config.json";
    for (const char* text : {R"({"maker_key": "s3cret)", R"({"account_url": "ftp://s3cret"})", "[]"}) {
        WriteWholeFile(file, text);
        EXPECT_THAT([&] { BuildSettings::Load(file); },
                    testing::ThrowsMessage<std::runtime_error>(
                        testing::AllOf(testing::HasSubstr("config.json"), testing::Not(testing::HasSubstr("s3cret")))));
    }
}

}  // namespace
