/*
 * Checks the ranking boards and renaming against two servers: a shared account server, on which
 * several players log in one after another, and canned replies for the cases that it would not
 * produce. PlayAs leaves the last player logged in with the board open, so the own row and any
 * rename belong to that player. The rest reads the text shown in the rows and compares it with the
 * expected order.
 */
#include "core/save/LocalDataMgr.h"
#include "core/tables/DataManager.h"
#include "engine/widgets/Text.h"
#include "services/account/NetManager.h"
#include "support/OnlineTest.h"
#include "support/SharedAccountServer.h"

using testing::ElementsAre;

namespace {

class Rank : public OnlineTest {
protected:
    // Another device, which leaves its mark on the shared server.
    void PlayAs(const std::string& account, int district, int days) {
        // The whole config is replaced, so that nothing of the previous player's setup remains;
        // the account name is what tells the players apart on the server.
        config = {{"account_url", accounts.Url()}, {"stand_ins", {{"store_account", account}}}};
        LogIn(fmt::format(R"("CurrentDay": {})", days));
        NetManager::Instance->SetArea(district);
        // The days reach the server with the save, so it has to be answered before the board is
        // asked for.
        TapAndWait("Btn_Save");
        TapAndWait("Btn_Rank");
    }

    void Rename(std::string_view name, std::string_view button) {
        Fill("Obj_Amend/Txt_Name", name);
        TapAndWait(button);
    }

    // Waits for the card to appear before waiting for it to go; otherwise the second wait could
    // end before the video had begun. The rename is settled only once the replies are in.
    void WatchTheVideo() {
        play->Until("AdCard");
        play->WaitFor([&] { return !play->Shown("AdCard"); });
        AwaitReplies();
    }

    std::vector<std::string> Column(std::string_view field) {
        std::vector<std::string> cells;
        for (Node* row : play->Get("mRankView/Content").Children()) cells.push_back(row->At<Text>(field).ShownText());
        return cells;
    }

    std::string Own(std::string_view field) { return play->Get<Text>(field).ShownText(); }

    SharedAccountServer accounts;
};

TEST_F(Rank, BoardsRankTheAccountsAndTheirDistricts) {
    PlayAs("ann", 1, 9);
    PlayAs("bob", 4, 5);
    PlayAs("cat", 4, 6);
    EXPECT_THAT(Column("Txt_Day"), ElementsAre("9天", "6天", "5天"));
    // The own row is that of cat, who logged in last: 6 days, behind the 9 of ann.
    EXPECT_EQ(Own("Txt_Play_Rank"), "2");
    EXPECT_EQ(Own("Txt_Play_District"), Data().Get_District(4));

    play->Tap("Tog_District");
    // A district's days are the sum of its players': 6 + 5 = 11 for district 4 and 9 for district
    // 1. Districts without players are listed too, with 0.
    EXPECT_THAT(Column("Txt_Day"), ElementsAre("11天", "9天", "0天", "0天", "0天", "0天"));
    EXPECT_FALSE(play->Shown("Txt_Title_Name"));
    TapAndWait("mRankView/Btn_Look");
    EXPECT_THAT(Column("Txt_Day"), ElementsAre("6天", "5天"));

    // Second of all, but first in the district: the row with the same place is somebody else's.
    play->Tap("Btn_Edit");
    Rename("猫", "Btn_Sure");
    EXPECT_THAT(Column("Txt_Name"), ElementsAre("猫", "幸存者0002"));
    play->Tap("Tog_Total");
    EXPECT_THAT(Column("Txt_Name"), ElementsAre("幸存者0001", "猫", "幸存者0002"));
    EXPECT_EQ(Own("Txt_Play_Name"), "猫");

    play->Tap("mRankView/Btn_Close");
    EXPECT_TRUE(play->CanTap("Btn_Rank")) << "the reply unlocked it";
}

TEST_F(Rank, TheFirstRenameIsFreeAndSoIsTheOneAfterARefusedPaidOne) {
    PlayAs("ann", 0, 2);
    PlayAs("bob", 0, 1);
    play->Tap("Btn_Edit");
    EXPECT_FALSE(play->CanTap("Btn_Sure"));
    // A refused name costs nothing: the dialog stays open, and the next name goes through the same
    // free button.
    Rename("官方客服", "Btn_Sure");
    play->Expect("角色名称违规");
    Rename("老鲍", "Btn_Sure");
    EXPECT_EQ(Own("Txt_Play_Name"), "老鲍");

    play->Tap("Btn_Edit");
    EXPECT_FALSE(play->Shown("Btn_Sure"));
    // The name is ann's, so it is refused only after the video has been watched. The video still
    // counts, and the next try uses the free button.
    Rename("幸存者0001", "Btn_Ads_Sure");
    WatchTheVideo();
    play->Expect("角色名称重复");
    Rename("小鲍", "Btn_Sure");

    play->Tap("Btn_Edit");
    Rename("大鲍", "Btn_Ads_Sure");
    // The name stays as it was until the video is over.
    EXPECT_EQ(Own("Txt_Play_Name"), "小鲍");
    WatchTheVideo();
    EXPECT_THAT(Column("Txt_Name"), ElementsAre("幸存者0001", "大鲍"));
}

TEST_F(Rank, RowsKeepTheOrderOfTheReplyAndItsNamesArePlainText) {
    config["account_url"] = server.Url("/user");
    // The keys are out of order and some members are null or absent, so the rows show whether the
    // reply is taken as it comes.
    server.Answer("GetSurvivalDaysRankList", R"({"data": {
        "all_rank_list": {"3": {"rank": 3, "name": "<color=#FF0000>x</color>"}, "1": {"rank": 1, "area": 99},
                          "2": {"rank": -1, "name": null}},
        "all_rank_owner_data": {"rank": -1, "userid": "me", "name": "<color=#00FF00>y</color>"}}})");
    Start("", true);
    TapAndWait("BtnRank");
    EXPECT_THAT(Column("Txt_Rank"), ElementsAre("3", "1", "-1"));
    EXPECT_EQ(Column("Txt_Name").front(), "<color=#FF0000>x</color>");
    EXPECT_EQ(Own("Txt_Play_Name"), "<color=#00FF00>y</color>");
    // A place of -1 reads 100+ in the own row, while a row of the list shows the number itself.
    EXPECT_EQ(Own("Txt_Play_Rank"), "100+");

    play->Tap("Tog_District");
    // The reply has no district list, which gives an empty board.
    EXPECT_TRUE(Column("Txt_Rank").empty());
}

TEST_F(Rank, AGuestOnTheTitleScreenSeesTheBoardWithoutARowOfTheirOwn) {
    StartAndAgree();
    TapAndWait("BtnRank");
    EXPECT_TRUE(play->Shown("mRankView"));
    EXPECT_FALSE(play->Shown("Obj_Play"));
}

}  // namespace
