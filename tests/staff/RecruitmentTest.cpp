/*
 * Covers the recruitment window: paying for a notice, waiting out its cooldown, redrawing
 * candidates by video, and hiring until the roster is full. The tests tap through the window and
 * compare coins, roster and the candidate list before and after. Refusals are set up by changing
 * the market or the roster directly, one obstacle at a time, so that the message shown can have
 * just one cause.
 */
#include <set>

#include "core/tables/Constants.h"
#include "staff/StaffTest.h"
#include "staff/recruitment/ZhaoMuJieGuo.h"

namespace {

// Text ids from the tables. The other refusals in these tests are matched by their literal
// wording.
constexpr int kNotEnoughCoins = 10056, kRosterFull = 10248, kNoCandidate = 10259;

class Recruitment : public StaffTest {
protected:
    static StaffList& Candidates() { return ZhaoMuJieGuo::lstShow(); }
    // Needs at least one candidate, since at(0) throws on an empty list. The price comes from the
    // table row that shares the candidate's ID.
    static int PriceOfFirst() { return Data().StaffRecruitEntity.At(Candidates().at(0)->ID).StaffPrice; }

    // Fills the roster past any cap and without payment, which leaves nobody of that kind to be
    // drawn.
    static void EmployEveryone(RecruitType type) {
        for (const auto* row : Data().RecruitPool(type)) Roster().push_back(Data().GetYuanGongInfo(*row));
    }
};

TEST_F(Recruitment, EachNoticeCostsItsPriceAndDrawsItsOwnKind) {
    play->Tap("Btn_Zhaomu");
    int type = 1;
    for (const char* title : {"普通招募", "高级招募", "特殊招募"}) {
        const int coins = Market().MarketCoin;
        play->Tap(Format("togZhaoMuType{0}", type));
        // The first notice starts the cooldown, which hides btnFabu, so the later kinds go through
        // the refresh button and still pay their own price.
        play->Tap(type == 1 ? "btnFabu" : "NoticePage/btnRefresh");
        EXPECT_TRUE(Reads("ZhaoMuPanel", title));
        // Types count from 1, the prices from 0.
        EXPECT_EQ(Market().MarketCoin, coins - Constant(constant::kNoticePrices.At(type - 1)));
        ASSERT_FALSE(Candidates().empty());
        for (const auto& candidate : Candidates()) EXPECT_EQ(static_cast<int>(candidate->mRecruitType), type);
        play->Tap("ZhaoMuPanel/btnCancel");
        ++type;
    }
}

TEST_F(Recruitment, TheCooldownRunsOnTheWorldClockWhileCandidatesWait) {
    play->Run("tap Btn_Zhaomu\ntap togZhaoMuType2\ntap btnFabu");
    EXPECT_EQ(Market().Zhaomu_Time, Market().WorldTiem + Constant(constant::kNoticeCooldownSeconds));
    const int waiting = Candidates().front()->ID;

    play->Run("relaunch\ntap BtnLogin\ntap Btn_Zhaomu\nexpect 高级招募");
    EXPECT_EQ(Candidates().front()->ID, waiting);
    // Two seconds remain, yet after three seconds with the window open the label still reads 0:2,
    // as the world clock stands still meanwhile. The same wait with the window closed, further
    // down, uses them up.
    Market().Zhaomu_Time = Market().WorldTiem + 2;
    play->Run("tap ZhaoMuPanel/btnCancel\nwait 3");
    EXPECT_TRUE(Reads("txtTimeCount", "0:2"));
    EXPECT_FALSE(play->Shown("btnFabu"));

    play->Run("tap YuanGongZhaoMuPanel/btnClose\nwait 3\ntap Btn_Zhaomu\ntap ZhaoMuPanel/btnCancel");
    EXPECT_TRUE(play->CanTap("btnFabu"));
    EXPECT_FALSE(play->Shown("txtTimeCount"));
}

TEST_F(Recruitment, AVideoDrawsOneToFiveCandidatesForNothing) {
    play->Run("tap Btn_Zhaomu\ntap btnFabu");
    const int coins = Market().MarketCoin;
    std::set<size_t> counts;
    for (int draw = 0; draw < 50; ++draw) {
        play->Tap("ZhaoMuPanel/btnRefresh");
        counts.insert(Candidates().size());
    }
    // Each size from 1 to 5 must turn up and no other, so a draw is never empty here. Were the
    // sizes equally likely, fifty draws would miss a given one about once in 70000 runs.
    EXPECT_THAT(counts, testing::ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(Market().MarketCoin, coins);
}

TEST_F(Recruitment, HiresUpToTheCap) {
    const size_t limit = Data().GetPersonnelLimit();
    play->Run("tap Btn_Zhaomu\ntap btnFabu");
    while (Roster().size() < limit) {
        // Price and ID are noted first, because hiring takes the candidate off the list.
        const int coinsAfter = Market().MarketCoin - PriceOfFirst();
        const int hired = Candidates().front()->ID;
        play->Tap("btnZhaoMu");
        ASSERT_EQ(Roster().back()->ID, hired);
        EXPECT_EQ(Market().MarketCoin, coinsAfter);
        // Runs after the last hire too, so somebody is left to be refused and the message below is
        // about the full roster, not about a missing candidate.
        if (Candidates().empty()) play->Tap("ZhaoMuPanel/btnRefresh");
    }
    ExpectRefusal("btnZhaoMu", TextOf(kRosterFull));
    CrashAndReturn();
    EXPECT_EQ(Roster().size(), limit);
}

TEST_F(Recruitment, RefusesANoticeThatIsUnaffordableOrCanYieldNobody) {
    EmployEveryone(RecruitType::GaoJi);
    play->Run("tap Btn_Zhaomu\ntap togZhaoMuType2");
    ExpectRefusal("btnFabu", "这类人才已经招完了");
    // One coin short of the price. The first kind still has people to offer, so money is the only
    // obstacle.
    Market().MarketCoin = Constant(constant::kNoticePrices.At(0)) - 1;
    play->Tap("togZhaoMuType1");
    ExpectRefusal("btnFabu", TextOf(kNotEnoughCoins));
}

TEST_F(Recruitment, RefusesACandidateWhoIsUnaffordableOrAlreadyEmployed) {
    play->Run("tap Btn_Zhaomu\ntap btnFabu");
    Market().MarketCoin = PriceOfFirst() - 1;
    ExpectRefusal("btnZhaoMu", TextOf(kNotEnoughCoins));
    Market().MarketCoin = PriceOfFirst();
    // A copy is a different object with the same ID, so the check cannot rely on comparing
    // pointers. Overwriting the last member keeps the roster's size, and the cap stays out of
    // play.
    Roster().back() = std::make_shared<YuanGongInfo>(*Candidates().front());
    ExpectRefusal("btnZhaoMu", "这位员工已经在超市里了");
}

TEST_F(Recruitment, AnEmptyPoolShowsAnEmptyPage) {
    play->Run("tap Btn_Zhaomu\ntap btnFabu");
    EmployEveryone(RecruitType::Putong);
    play->Tap("ZhaoMuPanel/btnRefresh");
    EXPECT_FALSE(play->Shown("togList/0"));
    // Drops the added members again; otherwise the refusal could be about a full roster instead of
    // the absent candidate.
    Roster().resize(6);
    ExpectRefusal("btnZhaoMu", TextOf(kNoCandidate));
}

}  // namespace
