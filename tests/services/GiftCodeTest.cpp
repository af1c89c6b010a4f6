#include "core/save/LocalDataMgr.h"
#include "core/save/Roster.h"
#include "core/save/Warehouse.h"
#include "core/tables/DataManager.h"
#include "engine/Game.h"
#include "engine/draw/PaintOrder.h"
#include "engine/input/Input.h"
#include "engine/widgets/Backdrop.h"
#include "support/Dims.h"
#include "support/FullDisk.h"
#include "support/OnlineTest.h"
#include "support/SharedAccountServer.h"

using nlohmann::json;

namespace {

class GiftCode : public OnlineTest {
protected:
    // With a login answered, for a code waits until then.
    void Open() {
        server.Answer("Login", R"({"data":{"userid":"u"}})");
        LogIn(R"("MarketCoin": 0, "MarketCaiLiao": 0)");
        play->Tap("btnSetting");
        play->Tap("Btn_Activate");
    }

    void Redeem(std::string_view code) {
        Fill("Input_Number", code);
        TapAndWait("mActivateView/Btn_OK");
    }

    void RedeemFor(const json& gifts, const char* errorCode = "OK") {
        server.Answer("UseRedeemCode", json{{"data", {{"error_code", errorCode}, {"drop_items", gifts}}}}.dump());
        Redeem("x");
    }

    static json Gift(int id, const char* amount, const char* type = "1") {
        return {{"cid", std::to_string(id)}, {"index", amount}, {"type", type}};
    }

    // Both presses in one frame, so that no answer can come between them.
    void PressOkTwice() {
        Input& pointer = Game::Current().Own<Input>();
        const Vec2 ok = play->Get("mActivateView/Btn_OK").CanvasRect().Centre();
        for (int press = 0; press < 2; ++press) {
            pointer.Press(ok);
            pointer.Release(ok);
        }
    }

    size_t RowsShown() { return play->Get("mActivateDroupView/Content").ChildCount(); }
};

TEST_F(GiftCode, EveryCodeOfTheStandInPaysInFullAndOnlyOnce) {
    const json codes = json::parse(ReadWholeFile(SharedAccountServer::Assets() / "AccountServer.json"))["gift_codes"];
    ASSERT_FALSE(codes.empty());
    Open();
    EXPECT_FALSE(play->CanTap("mActivateView/Btn_OK"));
    for (const auto& [code, gifts] : codes.items()) {
        Redeem(code);
        EXPECT_EQ(RowsShown(), gifts.size()) << code;
        play->Tap("mActivateDroupView/Btn_Close");
        EXPECT_FALSE(play->Shows("兑换码无效"));

        Redeem(code);
        play->Expect("兑换码无效");
        EXPECT_FALSE(play->Shown("mActivateDroupView"));
    }
}

// Settings, the code window and the result each have a dim; stacked, they would darken the screen nearly to black.
// Each window opens over a screen that is dimmed already, in place of the last or over it, and the dim stays as deep
// as it was, where one fading in from nothing would flash all beneath for a moment.
TEST_F(GiftCode, TheResultDimsWhatLiesBeneathOnce) {
    const auto drawnDim = [] {
        float deepest = 0;
        for (const PlacedNode& placed : PaintOrder(Game::Current().Root())) {
            if (placed.node->Get<Backdrop>()) deepest = std::max(deepest, placed.look.opacity);
        }
        return deepest;
    };
    config["account_url"] = server.Url("/user");
    Open();
    EXPECT_EQ(DimsShown().size(), 1u);
    EXPECT_FLOAT_EQ(drawnDim(), 1) << "the code window in place of the settings";
    RedeemFor(json::array({Gift(1001, "5")}));
    EXPECT_THAT(DimsShown(), testing::ElementsAre("mActivateDroupView"));
    EXPECT_FLOAT_EQ(drawnDim(), 1) << "the result over the code window";
    play->Tap("mActivateDroupView/Btn_Close");
    EXPECT_THAT(DimsShown(), testing::ElementsAre("mActivateView"));
}

// The server may spend a code and the game never take its answer. The code is asked about again at the next start, or
// when it is typed again, and pays once.
TEST_F(GiftCode, ACodeSpentWithoutAnAnswerPaysOnceAtTheNextStartOrTheNextTry) {
    SharedAccountServer accounts;
    config["account_url"] = accounts.Url();
    Open();
    accounts.losesReplies = true;
    Redeem("welcome");
    Redeem("NOODLES");
    accounts.losesReplies = false;
    EXPECT_EQ(Market().MarketCoin, 0);
    const int noodles = WarehouseCount(1101);
    play->Relaunch();
    AwaitReplies();
    EXPECT_TRUE(play->Shown("mActivateDroupView"));
    EXPECT_EQ(Market().MarketCoin, 500) << "a code typed while another was pending leaves that one pending";
    EXPECT_EQ(WarehouseCount(1101), noodles + 30);
    play->Tap("mActivateDroupView/Btn_Close");

    TapAndWait("BtnLogin");
    play->Tap("btnSetting");
    play->Tap("Btn_Activate");
    accounts.losesReplies = true;
    Redeem("NIGHTSHIFT");
    accounts.losesReplies = false;
    const size_t staff = Market().CurrentHasYuanGongList.size();
    Redeem("NIGHTSHIFT");
    EXPECT_EQ(Market().CurrentHasYuanGongList.size(), staff + 1);
    play->Tap("mActivateDroupView/Btn_Close");
    play->Crash();
    AwaitReplies();
    EXPECT_EQ(Market().CurrentHasYuanGongList.size(), staff + 1) << "credited and cleared in one save";
    EXPECT_FALSE(play->Shown("mActivateDroupView"));
    for (const char* code : {"WELCOME", "NOODLES", "NIGHTSHIFT"}) {
        TapAndWait("BtnLogin");
        play->Tap("btnSetting");
        play->Tap("Btn_Activate");
        Redeem(code);
        play->Expect("兑换码无效");
        EXPECT_EQ(Market().MarketCoin, 500) << code;
        play->Relaunch();
        AwaitReplies();
    }
}

// A code that has paid, typed again, is spent: the answer to that ask is lost all the same, and the ask is repeated at
// the next start, in any case of letters, but the gifts come once.
TEST_F(GiftCode, ACodeThatHasPaidPaysNothingMoreWhenALaterAnswerIsLost) {
    SharedAccountServer accounts;
    config["account_url"] = accounts.Url();
    Open();
    Redeem("WELCOME");
    play->Tap("mActivateDroupView/Btn_Close");
    ASSERT_EQ(Market().MarketCoin, 500);
    accounts.losesReplies = true;
    Redeem("WELCOME");
    Redeem("Welcome");
    accounts.losesReplies = false;
    play->Relaunch();
    AwaitReplies();
    EXPECT_EQ(Market().MarketCoin, 500);
    EXPECT_FALSE(Prefs().HasKey("GiftCode_Pending"));
}

// A code too long for any server's request would be refused at every start, and stay pending for good.
TEST_F(GiftCode, ACodeTooLongForAnyRequestIsDroppedWithAWord) {
    SharedAccountServer accounts;
    config["account_url"] = accounts.Url();
    Open();
    const std::string huge(2'600'000, 'W');
    Saves().WithNextSaveText("GiftCode_Pending", json{{huge, true}, {"WELCOME", false}}.dump());
    ASSERT_TRUE(Saves().Save_locality_Data());
    play->Relaunch();
    AwaitReplies();
    play->Expect("兑换码太长");
    EXPECT_EQ(Market().MarketCoin, 500) << "the sound code beside it still pays";
    EXPECT_FALSE(Prefs().HasKey("GiftCode_Pending"));
    EXPECT_LT(LogText().size(), size_t{100'000}) << "nor is it logged";

    play->Tap("mActivateDroupView/Btn_Close");
    TapAndWait("BtnLogin");
    play->Tap("btnSetting");
    play->Tap("Btn_Activate");
    Redeem(std::string(2000, 'W'));
    play->Expect("兑换码太长");
    EXPECT_FALSE(Prefs().HasKey("GiftCode_Pending"));
}

// On a new device the online save takes the place of the fresh record at the first answered login, so a pending code
// is asked about only after it, and its gifts go into the adopted record.
TEST_F(GiftCode, ACodePendingAtTheFirstLoginPaysIntoTheAdoptedSave) {
    SharedAccountServer accounts;
    config = {{"account_url", accounts.Url()}, {"stand_ins", {{"store_account", "p1p1p1p1"}}}};
    LogIn(R"("MarketCoin": 43210)");
    TapAndWait("Btn_Save");
    play->Expect("存档上传云端成功");

    PlayOptions device = Offline(PastTutorial(R"("MarketCoin": 7)"));
    device.app.noSdk = false;
    Start(std::move(device));
    AwaitReplies();
    TapAndWait("PrivacyAgreementView/Btn_OK");
    accounts.losesReplies = true;
    TapAndWait("BtnLogin");
    play->Tap("btnSetting");
    play->Tap("Btn_Activate");
    Redeem("WELCOME");
    accounts.losesReplies = false;
    play->Relaunch();
    AwaitReplies();
    if (play->Shown("mActivateDroupView")) play->Tap("mActivateDroupView/Btn_Close");
    TapAndWait("BtnLogin");
    AwaitReplies();
    EXPECT_EQ(Market().MarketCoin, 43210 + 500);
    play->Crash();
    EXPECT_EQ(Market().MarketCoin, 43210 + 500);
}

// Were it asked, the server could spend a code whose mark a kill would lose with the session.
TEST_F(GiftCode, ACodeIsNotAskedAboutWhileItsMarkCannotBeStored) {
    config["account_url"] = server.Url("/user");
    Open();
    server.Answer("UseRedeemCode", json{{"data", {{"error_code", "OK"}, {"drop_items", {Gift(1001, "500")}}}}}.dump());
    {
        const FullDisk full;
        Redeem("WELCOME");
    }
    EXPECT_TRUE(server.Asked("UseRedeemCode").empty());
    Redeem("WELCOME");
    EXPECT_EQ(server.Asked("UseRedeemCode").size(), 1u);
    play->Crash();
    EXPECT_EQ(Market().MarketCoin, 500);

    // A code that waited for the first login, which is answered on a full disk.
    server.Answer("Login", "", 503);
    PlayOptions device = Offline(PastTutorial());
    device.app.noSdk = false;
    Start(std::move(device));
    AwaitReplies();
    TapAndWait("PrivacyAgreementView/Btn_OK");
    TapAndWait("BtnLogin");
    play->Tap("btnSetting");
    play->Tap("Btn_Activate");
    Redeem("NOODLES");
    play->Relaunch();
    AwaitReplies();
    server.Answer("Login", R"({"data":{"userid":"u"}})");
    {
        const FullDisk full;
        TapAndWait("BtnLogin");
    }
    EXPECT_EQ(server.Asked("UseRedeemCode").size(), 1u);
}

TEST_F(GiftCode, SoundGiftsAreCreditedAndSavedAndTheRestSkipped) {
    config["account_url"] = server.Url("/user");
    Open();
    const int goods = Data().mItem.Where([](const auto& row) { return row.Type == GoodsType::kBook; }).at(0)->Id;
    const int stock = WarehouseCount(goods);
    RedeemFor({Gift(1001, "500"),
               Gift(1001, "-9"),
               Gift(1001, "99999999999"),
               Gift(1002, "20"),
               Gift(1002, "2x"),
               Gift(987654, "1"),
               Gift(987654, "1", "100"),
               Gift(goods, "3"),
               {{"cid", "one"}, {"index", "1"}}});
    EXPECT_EQ(RowsShown(), 3u);
    play->Expect("兑换码获得：金币：500.材料：20.");

    play->Crash();
    EXPECT_EQ(Market().MarketCoin, 500);
    EXPECT_EQ(Market().MarketCaiLiao, 20);
    EXPECT_EQ(WarehouseCount(goods), stock + 3);
}

TEST_F(GiftCode, AnyAdvancedMemberJoinsOnceAndNobodyElse) {
    config["account_url"] = server.Url("/user");
    Open();
    json gifts;
    for (const StaffRecruitData& row : Data().mStaffRecruit.Sheet1) gifts.push_back(Gift(row.Id, "1", "100"));
    const auto advanced =
        Data().mStaffRecruit.Where([](const auto& row) { return row.RecruitType == RecruitType::GaoJi; });
    const size_t before = Market().CurrentHasYuanGongList.size();

    for (const size_t cards : {advanced.size(), size_t{0}}) {
        RedeemFor(gifts);
        EXPECT_EQ(RowsShown(), cards);
        EXPECT_EQ(Market().CurrentHasYuanGongList.size(), before + advanced.size());
        play->Tap("mActivateDroupView/Btn_Close");
    }
    EXPECT_THAT(Market().YuanGon_ID_List, testing::Contains(advanced.back()->Id));
}

// Every answer stands for its own ask, and the server alone says whether a code pays again: a second press of OK
// before the first answer pays twice where the code pays every time, and once where it pays once.
TEST_F(GiftCode, TwoPressesBeforeTheFirstAnswerAreTwoAsksThatTheServerRules) {
    SharedAccountServer accounts;
    for (const bool often : {true, false}) {
        SCOPED_TRACE(often ? "a code that pays every time" : "a code that pays once");
        config["account_url"] = often ? server.Url("/user") : accounts.Url();
        server.Answer("UseRedeemCode",
                      json{{"data", {{"error_code", "OK"}, {"drop_items", {Gift(1001, "100")}}}}}.dump());
        Open();
        Fill("Input_Number", often ? "x" : "WELCOME");
        PressOkTwice();
        AwaitReplies();
        AwaitReplies();
        EXPECT_EQ(Market().MarketCoin, often ? 200 : 500);
        EXPECT_EQ(play->Shows("兑换码无效"), !often);
        EXPECT_FALSE(Prefs().HasKey("GiftCode_Pending"));
        if (often) {
            EXPECT_EQ(server.Asked("UseRedeemCode").size(), 2u);
        }
        play->Relaunch();
        AwaitReplies();
        EXPECT_EQ(Market().MarketCoin, often ? 200 : 500) << "nothing is asked again";
    }
}

// The first ask spends the code but its answer is lost; the second, sent before that was known, is told that the code
// is spent. It pays, once.
TEST_F(GiftCode, ASecondPressPaysForAFirstWhoseAnswerWasLost) {
    SharedAccountServer accounts;
    config["account_url"] = accounts.Url();
    Open();
    Fill("Input_Number", "WELCOME");
    accounts.losesNext = 1;
    PressOkTwice();
    AwaitReplies();
    AwaitReplies();
    EXPECT_EQ(Market().MarketCoin, 500);
    EXPECT_FALSE(Prefs().HasKey("GiftCode_Pending"));
    play->Relaunch();
    AwaitReplies();
    EXPECT_EQ(Market().MarketCoin, 500) << "nothing is asked again";
}

TEST_F(GiftCode, AnErrorWithoutGiftsIsNoSuccess) {
    config["account_url"] = server.Url("/user");
    Open();
    RedeemFor(json::array(), "Redeem Code Expired");
    play->Expect("兑换码无效");
    EXPECT_FALSE(play->Shown("mActivateDroupView"));
}

}  // namespace
