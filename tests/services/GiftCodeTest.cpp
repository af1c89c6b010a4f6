#include "core/save/LocalDataMgr.h"
#include "core/save/Roster.h"
#include "core/save/Warehouse.h"
#include "core/tables/DataManager.h"
#include "support/OnlineTest.h"
#include "support/SharedAccountServer.h"

using nlohmann::json;

namespace {

class GiftCode : public OnlineTest {
protected:
    void Open() {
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
    play->Relaunch();
    AwaitReplies();
    EXPECT_TRUE(play->Shown("mActivateDroupView"));
    EXPECT_EQ(RowsShown(), 3u) << "NOODLES, typed last";
    play->Tap("mActivateDroupView/Btn_Close");

    TapAndWait("BtnLogin");
    play->Tap("btnSetting");
    play->Tap("Btn_Activate");
    accounts.losesReplies = true;
    Redeem("welcome");
    accounts.losesReplies = false;
    Redeem("welcome");
    EXPECT_EQ(Market().MarketCoin, 500);
    EXPECT_EQ(Market().MarketCaiLiao, 20);
    play->Tap("mActivateDroupView/Btn_Close");
    play->Crash();
    AwaitReplies();
    EXPECT_EQ(Market().MarketCoin, 500) << "credited and cleared in one save";
    EXPECT_FALSE(play->Shown("mActivateDroupView"));
    for (const char* code : {"WELCOME", "NOODLES"}) {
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

TEST_F(GiftCode, AnErrorWithoutGiftsIsNoSuccess) {
    config["account_url"] = server.Url("/user");
    Open();
    RedeemFor(json::array(), "Redeem Code Expired");
    play->Expect("兑换码无效");
    EXPECT_FALSE(play->Shown("mActivateDroupView"));
}

}  // namespace
