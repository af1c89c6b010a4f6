/*
 * Drives the way from the title screen into the game: agreement, store login, real-name form and
 * banners, followed by the text decoder that the form relies on. Tests set config and the server's
 * answers first, then start the game, tap through it and look at what the player sees, what was
 * stored, which links opened and what the log holds. The scripted server plays the maker's backend
 * where the exact requests or odd replies matter. A relaunch within a test shows which decisions
 * survive in the data folder.
 */
#include "core/save/LocalDataMgr.h"
#include "engine/platform/Desktop.h"
#include "services/login/AntiaddictionView.h"
#include "stand_ins/Files.h"
#include "support/OnlineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

constexpr const char* kMakerLogin = "/v1/user/login";
constexpr const char* kRealName = "/v1/user/setidcard";
constexpr const char* kAdult = "11010519491231002X";

class LoginChain : public OnlineTest {
protected:
    // Assigns the whole config, so entries set earlier are lost and extra ones belong after this
    // call. The user_id 42 given here has to come back in the real-name request. Doubled braces
    // are fmt's way to write a single one.
    void UseScriptedMaker(int needsRealName) {
        config = {{"maker_url", server.Url()}, {"maker_package_id", 77}, {"maker_key", "hush-hush"}};
        server.Answer(kMakerLogin,
                      fmt::format(R"({{"errno":1,"data":{{"user_id":"42","need_real_name":{}}}}})", needsRealName));
    }

    void Register(std::string_view name, std::string_view number) {
        Fill("inputField_Name", name);
        Fill("inputField_Number", number);
        TapAndWait("antiaddictionView/Btn_OK");
    }

    static const std::vector<std::string>& OpenedUrls() { return Game::Current().Own<Desktop>().openedUrls; }
};

TEST_F(LoginChain, AFirstStartLeadsThroughTheAgreementIntoTheGame) {
    Start();
    AwaitReplies();
    EXPECT_FALSE(play->CanTap("BtnLogin"));

    // The documents' own files, whose links still open once the game is gone.
    std::vector<std::pair<std::string, std::string>> documents;
    for (const auto& [button, title] :
         {std::pair{"Btn_User", "用户协议"}, {"Btn_Gride", "隐私政策"}, {"Btn_Tripartite", "SDK清单"}}) {
        play->Tap(button);
        // Stored as copies, because the list of opened links belongs to the running game and goes
        // away with it.
        documents.emplace_back(OpenedUrls().back(), title);
    }

    play->Tap("PrivacyAgreementView/Btn_OK");
    TapAndWait("BtnLogin");
    EXPECT_TRUE(play->Shown("MainView"));
    const std::string id = Prefs().GetString("TapID");
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{24}"));
    EXPECT_EQ(Prefs().GetString("user_id"), id);
    EXPECT_TRUE(Prefs().HasKey("Save_Data_bool"));

    play->Relaunch();
    AwaitReplies();
    TapAndWait("BtnLogin");
    // An id made anew at each start would differ here, so equality shows that it was read back
    // from the preferences.
    EXPECT_EQ(Prefs().GetString("TapID"), id);

    // The game has to be gone before the pages are read, or files that vanish with it would still
    // be found.
    play.reset();
    for (const auto& [url, title] : documents) {
        ASSERT_THAT(url, testing::StartsWith("file:///")) << url;
        const std::string page = ReadWholeFile(url.substr(std::string_view("file://").size()));
        EXPECT_THAT(page, HasSubstr(title + "</h1>")) << url;
    }
}

TEST_F(LoginChain, TheAgreementsDocumentsAreLinkedWhereTheBuildSaysTheyAre) {
    config["maker_resource_url"] = "https://example.org/game";
    Start();
    AwaitReplies();
    play->Tap("Btn_Tripartite");
    EXPECT_THAT(OpenedUrls(), ElementsAre("https://example.org/game/sdk_list.html"));
}

TEST_F(LoginChain, DecliningTheAgreementQuitsAndItIsAskedAgainUntilAccepted) {
    Start();
    AwaitReplies();
    // Guards the refusal below: the maker's login has already gone through, so the player declines
    // with an id in hand.
    ASSERT_NE(LocalDataMgr::MakerUserID(), 0);
    play->Tap("PrivacyAgreementView/Btn_Close");
    EXPECT_TRUE(Game::Current().QuitRequested());

    play->Relaunch();
    TapAndWait("PrivacyAgreementView/Btn_OK");
    play->Relaunch();
    EXPECT_FALSE(play->Shown("PrivacyAgreementView"));
}

TEST_F(LoginChain, WithoutTheSdkNothingStandsBeforeTheGame) {
    // The maker would demand a real name if asked, so reaching the main view depends on it never
    // being asked.
    UseScriptedMaker(1);
    Start("", true);
    TapAndWait("BtnLogin");
    EXPECT_TRUE(play->Shown("MainView"));
    EXPECT_TRUE(server.Asked(kMakerLogin).empty());
}

TEST_F(LoginChain, TheRealNameFormRefusesAndThenAccepts) {
    config["stand_ins"]["need_real_name"] = true;
    StartAndAgree();
    Fill("inputField_Name", "王小明");
    // One short of and one beyond the 18 characters of a full number; the button has to stay dead
    // for both.
    for (const size_t length : {17, 19}) {
        Fill("inputField_Number", std::string(length, '1'));
        EXPECT_FALSE(play->CanTap("antiaddictionView/Btn_OK")) << length;
    }

    // Differs from kAdult in the check character alone. The weighted sum of the first 17 digits is
    // 167, and 167 mod 11 is 2, which calls for an X, so a final 1 is refused although length and
    // birth date are fine.
    Register("王小明", "110105194912310021");
    play->Expect("身份证号有误");
    Register("王小明", kAdult);
    TapAndWait("BtnLogin");
    EXPECT_TRUE(play->Shown("MainView"));

    // Searches for the ten leading digits that both numbers share, so a trace of the refused one
    // would be found as well as one of the accepted one.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(play->DataDir())) {
        if (entry.is_regular_file()) {
            EXPECT_EQ(ReadWholeFile(entry).find("1101051949"), std::string::npos) << entry;
        }
    }
    play->Relaunch();
    AwaitReplies();
    EXPECT_TRUE(play->CanTap("BtnLogin"));
}

TEST_F(LoginChain, MakerRequestsAreSignedAndEncodedAndLeaveNoSecretInTheLog) {
    UseScriptedMaker(1);
    server.Answer(
        kRealName,
        R"({"errno":1,"data":{"can_entry_game":0},"msg":"<color=#FF0000>\\u4e2d</color>王&明=11010519491231002X"})");
    StartAndAgree();
    Register("王&明=", kAdult);

    // Both requests carry the same sign, so it does not depend on the parameters that follow it.
    // The user id is still 0 in the first request and 42 in the second, once the login's reply has
    // supplied it.
    const std::string signature = "package_id=77&time=1800000000&sign=6c12b07a8a236676bd74d1515282dc51";
    EXPECT_EQ(server.Asked(kMakerLogin).at(0).target, "/v1/user/login?" + signature + "&user_id=0&game_version=1.0.0");
    // The name holds & and = on purpose: unencoded they would end the value and begin another
    // parameter, while %26 and %3D keep it whole.
    EXPECT_EQ(server.Asked(kRealName).at(0).target,
              "/v1/user/setidcard?" + signature +
                  "&user_id=42&id_card=11010519491231002X&true_name=%E7%8E%8B%26%E6%98%8E%3D");
    play->Expect("<color=#FF0000>中</color>");
    // The name is looked for both as typed and percent-encoded, since a logged address would show
    // only the second form.
    for (const char* secret : {kAdult, "王&明", "%E7%8E%8B", "hush-hush"})
        EXPECT_THAT(LogText(), Not(HasSubstr(secret)));

    play->Tap("BtnLogin");
    play->Expect("服务器连接中...检查实名信息");
    EXPECT_FALSE(play->Shown("MainView"));
}

TEST_F(LoginChain, ASecretThatAServerVolunteersStaysOutOfTheLog) {
    UseScriptedMaker(0);
    // The second reply breaks off inside its string, so hiding the number cannot depend on the
    // JSON being parsed. The third has the key in the middle of free text, where no member name
    // announces it.
    for (const char* reply :
         {R"({"errno":1,"data":{"user_id":"42","id_card":"11010519491231002X"}})",
          R"({"errno":1,"data":{"accessToken":"11010519491231002X)", R"({"errno":0,"msg":"sign with hush-hush"})"}) {
        server.Answer(kMakerLogin, reply);
        StartAndAgree();
        for (const char* secret : {kAdult, "hush-hush"}) EXPECT_THAT(LogText(), Not(HasSubstr(secret))) << reply;
    }
}

TEST_F(LoginChain, ABannerThatComesLateDoesNotCoverTheGame) {
    LogIn();
    // Handed over directly once the game is already open, as a slow reply would arrive.
    LocalDataMgr::MakerActivityJump(R"({"errno":1,"data":[{"jump_url":"https://example.org/"}]})");
    EXPECT_FALSE(play->Shown("activityShow"));
}

TEST_F(LoginChain, AMakerThatRefusesKeepsTheMaskUpAndOneThatBabblesKeepsTheGateShut) {
    UseScriptedMaker(0);
    server.Answer(kMakerLogin, R"({"errno":0,"msg":"closed"})");
    StartAndAgree();
    EXPECT_TRUE(play->Shown("LOGINMASK"));

    server.Answer(kMakerLogin, "<html>Bad gateway</html>", 502);
    StartAndAgree();
    play->Expect("实名未通过");
    play->Tap("BtnLogin");
    play->Expect("服务器连接中...检查实名信息");
}

TEST_F(LoginChain, BannersFollowInOrderAndOpenOnlyWebLinks) {
    // One banner without a picture, one whose picture and link are both local files, and one whose
    // picture cannot be fetched. All three are shown and closed in turn, but the middle one's tap
    // opens nothing, which leaves two links for three taps.
    config["stand_ins"]["banners"] = {{{"jump_url", "https://example.org/1"}},
                                      {{"img_url", "file:///etc/passwd"}, {"jump_url", "file:///bin/sh"}},
                                      {{"img_url", server.Url("/gone.png")}, {"jump_url", "http://example.org/3"}}};
    StartAndAgree();
    for (int banner = 0; banner < 3; ++banner) {
        EXPECT_EQ(play->Get("img").Size(), Vec2(870, 1190)) << "the poster, which a failed download leaves in place";
        play->Tap("img");
        TapAndWait("activityShow/close");
    }
    EXPECT_FALSE(play->Shown("activityShow"));
    EXPECT_THAT(OpenedUrls(), ElementsAre("https://example.org/1", "http://example.org/3"));
}

TEST_F(LoginChain, ALinkThatNoBrowserTakesGoesToTheClipboardAndThePlayerIsTold) {
    config["stand_ins"]["banners"] = {{{"jump_url", "https://example.org/1"}}};
    Start();
    AwaitReplies();
    Desktop& desktop = Game::Current().Own<Desktop>();
    // With no opener command left, every link has to take the clipboard route.
    desktop.opener.clear();
    play->Tap("Btn_Gride");
    EXPECT_THAT(desktop.clipboard, testing::StartsWith("file:///"));
    EXPECT_THAT(desktop.clipboard, testing::EndsWith("/stand_ins/pages/privacy.html"));
    play->Expect("网址已复制到剪贴板");
    play->Wait(4);
    EXPECT_TRUE(play->Shows(desktop.clipboard)) << "the address stays long enough to be read";

    TapAndWait("PrivacyAgreementView/Btn_OK");
    play->Wait(2);
    // The first notice must be gone by now, or the last check could be met by it instead of by a
    // new one.
    ASSERT_FALSE(play->Shows("网址已复制到剪贴板"));
    play->Tap("img");
    EXPECT_EQ(desktop.clipboard, "https://example.org/1");
    play->Expect("网址已复制到剪贴板\nhttps://example.org/1");
}

TEST_F(LoginChain, ACancelledOrFailedStoreLoginStaysOnTheTitleScreen) {
    for (const auto& [outcome, line] : {std::pair{"cancel", "登录取消"}, {"fail", "encounter exception:1 "}}) {
        config["stand_ins"]["store_login"] = outcome;
        LogIn();
        EXPECT_TRUE(play->CanTap("BtnLogin")) << outcome;
        EXPECT_FALSE(Prefs().HasKey("TapID"));
        EXPECT_THAT(LogText(), HasSubstr(line));
    }
}

TEST(Unicode2String, DecodesWholeEscapesOnly) {
    // Too few digits, letters beyond F, a minus sign that a lenient number parser would accept,
    // and a lone backslash all pass through unchanged. A surrogate pair becomes one character:
    // D840 gives 0x40 * 0x400, DC00 adds 0, and with 0x10000 on top that is U+20000. Half a pair
    // turns into U+FFFD and the x after it survives.
    for (const auto& [source, text] : {std::pair{R"(a\u4e2d\U6587!)", "a中文!"},
                                       {R"(\u4e2 \uZZZZ \u-123 \)", R"(\u4e2 \uZZZZ \u-123 \)"},
                                       {R"(\ud840\udc00)", "\U00020000"},
                                       {R"(\ud840x)", "\uFFFDx"}}) {
        EXPECT_EQ(AntiaddictionView::Unicode2String(source), text);
    }
}

}  // namespace
