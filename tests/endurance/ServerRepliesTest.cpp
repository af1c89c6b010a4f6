/*
 * Plays the login chain and the in-game requests against a scripted server whose replies are
 * broken at random, to see that neither the game nor the local save is harmed. A round scripts the
 * login replies with one of them mutated, passes the login screens, then visits the boards and the
 * gift code with every in-game reply mutated. Mutations are drawn from one generator and described
 * in one string, which failures print. The controls are tapped only where shown, so the end of the
 * test checks that the server was really asked.
 */
#include "core/save/LocalDataMgr.h"
#include "playtest/Monkey.h"
#include "support/Mutations.h"
#include "support/OnlineTest.h"

namespace {

constexpr const char* kMakerLogin = "/v1/user/login";
constexpr const char* kRealName = "/v1/user/setidcard";
constexpr const char* kBanners = "/v1/activity";
constexpr const char* kOnlineSave = "the save inside the login reply";

constexpr const char* kPlayers = R"({"code": 200, "data": {"error_code": "OK",
    "all_rank_list": {"1": {"name": "甲", "area": 2, "rank": 1, "survival_days": 9, "userid": "a"},
                      "2": {"name": "乙", "area": 5, "rank": 2, "survival_days": 4, "userid": "me"}},
    "all_rank_owner_data": {"name": "乙", "area": 5, "rank": 2, "survival_days": 4, "userid": "me"}}})";

// What the game asks for once it has been entered.
const std::pair<const char*, const char*> kInGameReplies[] = {
    {"GetSurvivalDaysRankList", kPlayers},
    {"GetAreaSurvivalDaysRankList", kPlayers},
    {"GetAreaRankList", R"({"data": {"all_rank_list": {"1": {"area": 2, "rank": 1, "survival_days": 9}}}})"},
    {"SetName", R"({"code": 200, "data": {"error_code": "Name Repeat"}})"},
    {"UseRedeemCode", R"({"data": {"error_code": "OK", "drop_items": [{"cid": "1001", "index": "5", "type": "1"},
        {"cid": "1101", "index": "2", "type": "1"}, {"cid": "1", "index": "1", "type": "100"}]}})"},
};

class ServerEnduranceTest : public OnlineTest {
protected:
    // All sound, but for the one that is named.
    void ScriptLoginChain(std::string_view mutated, const std::string& onlineSave) {
        // The save goes through here before it is embedded as a string, so mutating kOnlineSave
        // leaves the Login reply around it sound. Any other topic has its whole reply mutated,
        // envelope included.
        const auto text = [&](std::string_view topic, const std::string& sound) {
            return topic == mutated ? Mutate(topic, sound) : sound;
        };
        const auto answer = [&](const char* topic, const nlohmann::json& data) {
            server.Answer(topic, text(topic, nlohmann::json{{"errno", 1}, {"msg", "好"}, {"data", data}}.dump()));
        };
        const nlohmann::json banner{{"img_url", server.Url("/gone.png")}, {"jump_url", "https://example.org/"}};
        // The real-name step is asked for only in the round that mutates its reply; in the others
        // the chain goes straight on.
        answer(kMakerLogin, {{"user_id", "42"}, {"need_real_name", mutated == kRealName ? 1 : 0}});
        answer(kRealName, {{"can_entry_game", 1}, {"msg", "好"}});
        // Two banners, hence the two taps on activityShow/close in PassLoginChain.
        answer(kBanners, nlohmann::json::array({banner, banner}));
        answer("Login",
               {{"userid", "me"}, {"name", "乙"}, {"ads_free", 0}, {"game_data", text(kOnlineSave, onlineSave)}});
    }

    // Each call draws from `random`, so adding or reordering calls changes every later mutation
    // for the same seed.
    std::string Mutate(std::string_view topic, const std::string& sound) {
        Mutation mutation = MutateJson(sound, random);
        mutations += fmt::format("\n{}: {}", topic, mutation.description);
        return std::move(mutation.text);
    }

    // A broken reply may leave any control away.
    void TapWhatIsThere(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) {
            if (play->Shown(name) && play->CanTap(name)) TapAndWait(name);
        }
    }

    void PassLoginChain() {
        // The day and the coins must match those LocalSaveIsSafe looks for.
        StartAndAgree(R"("CurrentDay": 2, "MarketCoin": 77)");
        if (play->Shown("antiaddictionView")) {
            Fill("inputField_Name", "王小明");
            Fill("inputField_Number", "11010519491231002X");
        }
        TapWhatIsThere({"antiaddictionView/Btn_OK", "img", "activityShow/close", "activityShow/close", "BtnLogin"});
    }

    void UseBoardsAndGiftCode() {
        // Unlike in the login chain, all replies are broken at once, and afresh on each visit.
        for (const auto& [topic, sound] : kInGameReplies) server.Answer(topic, Mutate(topic, sound));
        TapWhatIsThere({"mSettingUI/Btn_Rank", "Tog_District", "mRankView/Btn_Look", "Tog_Total", "Btn_Edit"});
        if (play->Shown("Obj_Amend")) Fill("Obj_Amend/Txt_Name", "丙");
        TapWhatIsThere({"Obj_Amend/Btn_Sure", "Btn_Amend_Close", "mRankView/Btn_Close"});
        play->Tap("Btn_Activate");
        Fill("Input_Number", "x");
        TapWhatIsThere({"mActivateView/Btn_OK", "mActivateDroupView/Btn_Close", "mActivateView/Btn_Close"});
    }

    // Either still in force, or kept beside the one that replaced it.
    static bool LocalSaveIsSafe() {
        // The online save has 90000 coins, so 77 tells the local one apart. The comma in the
        // searched text keeps 770 from passing for 77.
        const bool inForce = Market().CurrentDay == 2 && Market().MarketCoin == 77;
        return inForce || Prefs().GetString("MarketInfo_Backup").find(R"("MarketCoin":77,)") != std::string::npos;
    }

    // The factor is 0 or 1: where Rounds(1) is 1 the seed is 0 and the mutations repeat from run
    // to run, otherwise the seed of the test run counts.
    RandomGenerator random{static_cast<std::uint64_t>(testing::UnitTest::GetInstance()->random_seed()) *
                           (Rounds(1) > 1)};
    std::string mutations;
};

TEST_F(ServerEnduranceTest, NoMutatedReplyHarmsTheGameOrItsSave) {
    Enter(R"("CurrentDay": 7, "MarketLevel": 15, "MarketCoin": 90000)");
    // The game writes the sound online save itself, from a state that differs from the local one
    // in day and coins.
    const std::string onlineSave = Saves().MarketJson();
    config = {{"account_url", server.Url("/user")}, {"maker_url", server.Url()}};
    const std::array chain{kMakerLogin, kRealName, kBanners, "Login", kOnlineSave};

    // Stopping at the first failure keeps `mutations` to the round that failed. Ten rounds would
    // break each of the five links twice.
    for (int round = 0; round < Rounds(10) && !HasFailure(); ++round) {
        mutations.clear();
        ScriptLoginChain(chain[round % chain.size()], onlineSave);
        // A comma in this block must stand inside parentheses, or the macro takes it for the start
        // of another argument.
        EXPECT_NO_THROW({
            PassLoginChain();
            EXPECT_TRUE(LocalSaveIsSafe()) << mutations;
            TapWhatIsThere({"btnSetting"});
            for (int visit = 0; visit < 4 && play->Shown("mSettingUI"); ++visit) UseBoardsAndGiftCode();
            // It also checks the log, and that the save loads again.
            if (!play->Shown("LoginUI")) Monkey(*play, random.Next()).Run(10);
        }) << mutations;
        // Taking the errors also empties the list, so the next round answers only for its own.
        EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty()) << mutations;
    }
    // TapWhatIsThere passes over missing controls in silence; without these checks, rounds that
    // never got this far would still pass.
    for (const char* topic : {kRealName, kBanners, "Login"}) EXPECT_FALSE(server.Asked(topic).empty()) << topic;
    for (const auto& [topic, sound] : kInGameReplies) EXPECT_FALSE(server.Asked(topic).empty()) << topic;
}

}  // namespace
