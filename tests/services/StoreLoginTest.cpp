/*
 * Runs the store login against a store whose every outcome is scripted, and compares the exact
 * sequence of calls made. ScriptedStore answers within the call itself, so a whole login is over
 * when TapSDKBuilder::Init returns and no waiting is needed. The second test ignores the script
 * and uses only the play-time handler that the store was given.
 */
#include "services/store/StorePlatform.h"
#include "services/store/TapSDKBuilder.h"
#include "support/OnlineTest.h"

namespace {

// Each letter is the outcome of one call: + succeeds, - fails, c is cancelled.
class ScriptedStore : public StorePlatform {
public:
    explicit ScriptedStore(std::string outcomes) : outcomes_(std::move(outcomes)) {}

    void Init(std::string_view, std::string_view, std::string_view, RegionType) override {}
    void GetAccessToken(Handler done) override { done(Next('T')); }
    void Login(Handler done) override { done(Next('L')); }
    void FetchProfile(Handler done) override { done(Next('P')); }
    bool HasCurrentUser() const override { return false; }
    void Logout() override {}
    void InitAntiAddiction(std::string_view, bool, ResultHandler onResult) override { report = std::move(onResult); }

    std::string calls;
    ResultHandler report;

private:
    // The number of calls so far is also the position in the script. One call more than was
    // scripted makes at() throw, so an endless retry cannot go unnoticed.
    Answer Next(char call) {
        const char outcome = outcomes_.at(calls.size());
        calls += call;
        if (outcome == '+') return {"someone"};
        return {.error = Error{outcome == 'c' ? kLoginCancelled : 1}};
    }

    std::string outcomes_;
};

using StoreLogin = OnlineTest;

TEST_F(StoreLogin, TriesAtMostTwiceAndGoesOnAtMostOnce) {
    // In "+--++" the token is there, the first login and profile fail, and the second round
    // succeeds: T, L, P, L, P and one login. A cancelled login ends it at once, as in "+c", and a
    // missing token followed by a failed round gets no second one.
    const struct {
        bool knownId;
        const char *calls, *outcomes;
        int logins;
    } cases[] = {
        {true, "T", "+", 1},      {true, "TLP", "-++", 1},      {false, "TLP", "+++", 1},
        {false, "TL", "+c", 0},   {false, "TLPLP", "+--++", 1}, {false, "TLPLP", "+----", 0},
        {false, "TLP", "---", 0}, {false, "TLPLP", "++-++", 1},
    };
    Launch({.app = {.noSdk = false}});
    for (const auto& [knownId, calls, outcomes, expected] : cases) {
        SCOPED_TRACE(outcomes);
        // Set for each case, as a successful login before it leaves TapID stored.
        knownId ? Prefs().SetString("TapID", "someone") : Prefs().DeleteKey("TapID");
        const auto store = std::make_shared<ScriptedStore>(outcomes);
        Game::Current().Adopt<StorePlatform>(store);
        int logins = 0;
        // Counts 1 only if TapID is already stored when the callback runs, otherwise 100, so an
        // expected 1 rules out both a second call and one that comes too early.
        TapSDKBuilder::Init([&] { logins += Prefs().GetString("TapID") == "someone" ? 1 : 100; });
        EXPECT_EQ(store->calls, calls);
        EXPECT_EQ(logins, expected);
    }
}

TEST_F(StoreLogin, OnlyUsedUpPlayTimeIsToldToThePlayer) {
    Launch({.app = {.noSdk = false}});
    const auto store = std::make_shared<ScriptedStore>("");
    Game::Current().Adopt<StorePlatform>(store);
    TapSDKBuilder::AntiAddictionInit();
    const std::string toast = "\"今天已经玩很久啦，明天再玩吧！\"";
    // A report that is no reason to stop the player, so it must stay silent.
    store->report(500, "logged in");
    EXPECT_FALSE(play->Shown(toast));
    store->report(StorePlatform::kPlayTimeUsedUp, "");
    EXPECT_TRUE(play->Shown(toast));
}

}  // namespace
