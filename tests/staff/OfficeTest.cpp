/*
 * Follows the back office through hiring, training, day expeditions and the cannon, then tests the
 * loot arithmetic on its own. The OfficeTest cases tap through the interface and often relaunch,
 * so what they check has passed through a save. An expedition moves its members from queued to
 * away to resting to idle, and the steps between need a won night or a new day. The DayLoot cases
 * replace the random roll with a function, which makes their results exact.
 */
#include "core/save/Roster.h"
#include "core/tables/Config.h"
#include "core/tables/DataManager.h"
#include "core/tables/Lookups.h"
#include "engine/base/Format.h"
#include "engine/widgets/Text.h"
#include "staff/day_expeditions/DayExpeditions.h"
#include "staff/day_expeditions/DayLoot.h"
#include "staff/roster/Training.h"
#include "support/BackOfficeTest.h"

using enum YuanGongStat;
using testing::ElementsAre;
using testing::Pair;

namespace {

class OfficeTest : public BackOfficeTest {
protected:
    static StaffList& Roster() { return Market().CurrentHasYuanGongList; }

    // Reads with at(), so a roster of fewer than four fails loudly. The fourth member serves as
    // the control who should stay out of the team.
    static std::vector<YuanGongStat> FirstFourStates() {
        std::vector<YuanGongStat> states;
        for (size_t i = 0; i < 4; ++i) states.push_back(Roster().at(i)->mYongGongStat);
        return states;
    }

    // Taps four members although a plan holds three; the fourth tap must change nothing.
    void PlanFirstThree() {
        OpenTool("Btn_Office");
        Taps({"Tab_Expeditions", "BtnSelect", "Member[0]", "Member[1]", "Member[2]", "Member[3]", "BtnSure"});
    }

    void WinLiveNight() {
        StartNight();
        WinNight();
        play->Tap("BattleWin/Btn_OK");
    }
};

TEST_F(OfficeTest, APostingIsInterviewedAfterALiveNightAndHiresUpToNine) {
    EnterRich();
    OpenTool("Btn_Office");
    Taps({"Tog_GaoJi", "BtnFaBu"});
    EXPECT_EQ(NoticeOf(RecruitType::GaoJi).mFaBuType, FaBuMuType::FaBuZhonging);
    play->Relaunch();
    play->Tap("BtnLogin");
    WinLiveNight();
    CloseReport();

    // Two more on top of the six makes eight, one below the limit of nine, so exactly one hire is
    // left.
    for (const int id : {57, 58}) Roster().push_back(Data().GetYuanGongInfo(Data().StaffRecruitEntity.At(id)));
    ASSERT_EQ(Roster().size(), 8u);
    OpenTool("Btn_Office");
    const int coins = Market().MarketCoin;
    Taps({"Tog_GaoJi", "BtnShuaXin", "Candidate[1]"});
    // Read after the refresh, which replaces the candidates, and before the hire.
    const auto chosen = NoticeOf(RecruitType::GaoJi).ZhaoPingYuanGongInfoList.at(1);
    Taps({"BtnZhaoMu", "BtnZhaoMu"});
    EXPECT_EQ(Roster().size(), 9u);
    // Compares pointers: the candidate itself joins the roster, not a copy with the same values.
    EXPECT_EQ(Roster().back(), chosen);
    // The second tap on BtnZhaoMu finds nine members and costs nothing, so 1000 is the whole bill.
    EXPECT_EQ(Market().MarketCoin, coins - 1000);
}

TEST_F(OfficeTest, LevelsRaiseOnlyCollectionAndPromotionIsFree) {
    EnterRich(R"("CurrentHasYuanGongList": [{"ID": 6, "Level": 19, "nAttack": 30}])");
    YuanGongInfo& member = *Roster().front();
    // Looked up before the taps, because the promotion changes member.Career and the expectations
    // need the old career's price and gains.
    const StaffCareerData& career = CareerOf(member);
    OpenTool("Btn_Office");
    const int coins = Market().MarketCoin;
    // The first tap pays for the step from level 19 to the cap; the second promotes without a
    // charge and starts the new career at level 1.
    Taps({"Tab_Staff", "BtnShengJi", "BtnShengJi"});

    EXPECT_EQ(member.Career, Advancements(career).at(0)->Id);
    EXPECT_EQ(member.Level, 1);
    EXPECT_EQ(member.nAttack, 30);
    // The save names no collection value, so the single level gained accounts for the whole
    // figure.
    EXPECT_EQ(member.CollectionEfficiency, career.CollectionUp);
    EXPECT_EQ(member.StaffEffect.size(), 1u);
    EXPECT_EQ(Market().MarketCoin, coins - career.ConsumeCoin);
}

TEST_F(OfficeTest, ATeamKeepsItsStateThroughTheLiveGameAndComesHomeLate) {
    EnterRich();
    PlanFirstThree();
    play->Relaunch();
    play->Tap("BtnLogin");
    EXPECT_THAT(FirstFourStates(), ElementsAre(PaiQianDuiLie, PaiQianDuiLie, PaiQianDuiLie, KongXian));

    Roster().front()->nHp = 100000;
    OpenTool("Btn_Office");
    Taps({"Tab_Expeditions", "Map[0]", "BtnSelect"});
    ASSERT_EQ(Market().PaiQianIngInfoList.size(), 1u);
    // The trip is due today, but returns are handled after the night has been won. A team whose
    // day has gone by must still come home.
    Market().PaiQianIngInfoList.front()->OverDay = Market().CurrentDay;
    // A fixed haul replaces the random one, so that the report and the warehouse can be checked
    // for a known item.
    Market().PaiQianIngInfoList.front()->GetWuPingList = {{"1301", 7}};
    play->Relaunch();
    play->Tap("BtnLogin");
    EXPECT_THAT(FirstFourStates(), ElementsAre(PaiQianZhong, PaiQianZhong, PaiQianZhong, KongXian));

    WinLiveNight();
    play->Expect(TextOf(1301));
    play->Tap("mTansuoBack/btnOK");
    EXPECT_GE(Market().WuPingDic.at("1301")->WuPingNumber, 7);
    play->Relaunch();
    play->Tap("BtnLogin");
    EXPECT_THAT(FirstFourStates(), ElementsAre(XiuXi, XiuXi, XiuXi, KongXian));

    // Resting lasts until the day is updated; the relaunch above was not enough to end it.
    Saves().UpdateDay(1);
    EXPECT_THAT(FirstFourStates(), testing::Each(KongXian));
    // The plan still lists the three who travelled. Removing the first leaves two, and adding
    // member 1, who is one of them, must keep it at two.
    LeavePlan(PlanOf(0), 0);
    JoinPlan(PlanOf(0), Roster().at(1));
    EXPECT_EQ(PlanOf(0).PaiQianYuanGongList.size(), 2u) << "one who is still in the plan does not join it twice";
}

TEST_F(OfficeTest, TheTeamGoesToTheMapThatItsToggleShows) {
    EnterRich();
    EXPECT_THAT(MapsOffered(0), testing::IsEmpty());
    EXPECT_EQ(MapsOffered(1).size(), 1u);
    EXPECT_EQ(MapsOffered(1).at(0)->Id, 5);

    Roster().front()->nAttack = 5000;
    Roster().front()->nHp = 100000;
    PlanFirstThree();
    // The name and the promised count are read from the screen before departure, then compared
    // with the map that the trip really stored. A toggle wired to another map's index would show
    // up here.
    const std::string shown = play->Get<Text>("Map[1]/TxtName").GetText();
    play->Tap("Map[1]");
    const std::string promised = play->Get<Text>("TxtZongShu").GetText();
    play->Tap("BtnSelect");
    const PaiQianInfo& trip = *Market().PaiQianIngInfoList.at(0);
    const DispatchData& map = Data().DispatchEntity.At(trip.DiTuID);
    EXPECT_EQ(TextOf(map.MapDescriptch), shown);
    // A map's distance counts days.
    EXPECT_EQ(trip.OverDay, Market().CurrentDay + map.DispatchDistance);
    EXPECT_FALSE(trip.GetWuPingList.empty());
    // The number follows the colon in the label, so a text ending in ":6" gives 6. It counts kinds
    // of item, and a trip may bring fewer kinds than the map can yield.
    EXPECT_GE(std::stoi(promised.substr(promised.find(':') + 1)), std::ssize(trip.GetWuPingList))
        << "the plan counts the items that the map can yield";
}

// A map whose choices draw nothing, by a factor of 0 or by no weight at all, promises nothing and brings nothing home.
TEST_F(OfficeTest, AMapThatYieldsNothingPromisesNothingAndBringsNothingHome) {
    EnterRich();
    const auto emptyEveryMap = [](const std::string& choices) {
        for (DropData& drop : Data().mDrop.Sheet1) {
            // Just the cells that list several choices, separated by a bar, are replaced; the
            // other rows keep their contents.
            if (drop.DropType1.find('|') != std::string::npos) drop.DropType1 = choices;
        }
    };
    // Each choice reads factor, group, weight. Both weights are 0 here, so no choice can be drawn.
    emptyEveryMap("1,2101,0|1,2102,0");
    EXPECT_TRUE(GetPaiQianWupingInfo(Data().DispatchEntity.At(5), 1000).empty());

    emptyEveryMap("0,2101,75|1,2102,0");  // draws the choice of factor 0, never the other
    Roster().front()->nHp = 100000;
    PlanFirstThree();
    play->Tap("Map[1]");
    play->Expect(Format(Config::WuPingZhongShu, 0));
    play->Tap("BtnSelect");
    ASSERT_EQ(Market().PaiQianIngInfoList.size(), 1u);
    EXPECT_TRUE(Market().PaiQianIngInfoList.front()->GetWuPingList.empty());
    // Makes the team due on the day that follows the night.
    Market().PaiQianIngInfoList.front()->OverDay = Market().CurrentDay + 1;
    play->Relaunch();
    play->Tap("BtnLogin");
    WinLiveNight();
    EXPECT_TRUE(Market().PaiQianIngInfoList.empty()) << "the team came home";
    EXPECT_FALSE(play->Shown("mTansuoBack")) << "with nothing to show";
}

TEST_F(OfficeTest, TheCannonsNextIntervalIsTheOneThatItsUpgradeGives) {
    EnterRich();
    OpenTool("Btn_Fortifications");
    play->Tap("Tog_PaoTa");
    // The promise has to be read before the upgrade, since the tap moves the label on to the level
    // after.
    const std::string promised = play->Get<Text>("Tex_Next_GongSu").GetText();
    play->Tap("BtnShengJi");
    EXPECT_EQ(play->Get<Text>("Tex_GongSu").GetText(), promised);
}

TEST(DayLoot, ChoosesTheFirstEntryWhoseTotalExceedsTheRoll) {
    // The weights 5 and 5 give running totals of 5 and 10. A roll of 4 is below the first total
    // and picks group 11; a roll of 5 is not, and picks 22.
    for (const auto& [number, group] : {std::pair{0, 11}, {4, 11}, {5, 22}, {9, 22}}) {
        EXPECT_EQ(ChooseLootEntry("1,11,5|2,22,5", [rolled = number](int) { return rolled; }).group, group);
    }
    // With a total weight of 0 no entry qualifies, and the result carries factor 0, which yields
    // nothing.
    EXPECT_EQ(ChooseLootEntry("1,11,0", [](int) { return 0; }).factor, 0);
}

TEST(DayLoot, DrawsSureRowsOnceAndTheOthersForTheRest) {
    const DropConfigData first{.ItemID = 1, .DropNum = 10, .DropWeight = 5, .SurelyDrop = 1};
    const DropConfigData second{.ItemID = 2, .DropNum = 20, .DropWeight = 5, .SurelyDrop = 1};
    const DropConfigData other{.ItemID = 3, .DropNum = 2, .DropWeight = 9};
    const LootRows group{&first, &second, &other};
    // The two ends of what a roll may return, 0 and bound - 1; together they reach the first and
    // the last row of a sweep.
    const LootRoll lowest = [](int) { return 0; }, highest = [](int bound) { return bound - 1; };

    // Sure rows are not handed out either when no draws are asked for.
    EXPECT_THAT(DrawLoot(group, 1, 0, lowest), testing::IsEmpty());
    // The order matters as well: the highest roll reaches the second sure row before the first.
    EXPECT_THAT(DrawLoot(group, 1, 2, highest), ElementsAre(Pair("2", 20), Pair("1", 10)));
    // The third row brings 2 a draw, so 8 stands for four draws and the 6 below for three.
    EXPECT_THAT(DrawLoot(group, 1, 4, lowest), ElementsAre(Pair("1", 10), Pair("2", 20), Pair("3", 8)));
    // A sure row that the sweep misses also costs one of the other draws.
    EXPECT_THAT(DrawLoot(group, 1, 4, highest), ElementsAre(Pair("2", 20), Pair("3", 6)));
}

}  // namespace
