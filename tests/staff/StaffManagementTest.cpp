/*
 * Drives the staff window: levelling, awakening into a new career, gifts, dismissal and the
 * recovery of the injured. Most tests set a member's fields or the market's stock directly, open
 * the window, tap, and compare the member with figures worked out from the career tables. Values
 * written by hand do not redraw an open window, so the preparation comes before opening it or the
 * test reopens it. Tests that crash the game check that a change was saved at the moment it was
 * made.
 */
#include "business_day/MainManager.h"
#include "core/flow/GameUI.h"
#include "core/tables/Constants.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Toggle.h"
#include "staff/StaffTest.h"
#include "staff/roster/Training.h"

namespace {

// Text ids from the tables. Most of them are refusals, while kAwaken is the label that the
// level-up button takes on at the cap.
constexpr int kTooFewBooks = 10057, kAtHighestLevel = 10060, kCannotAfford = 10241, kNobodySelected = 10242;
constexpr int kNoGift = 10243, kAwaken = 10244, kTooFewStaff = 10246, kNotIdle = 10263;

class StaffWindow : public StaffTest {
protected:
    // Puts the first member at the cap of a career with that many ways on.
    static const StaffCareerData& CapFirstMember(size_t advancements) {
        // Takes the first row that fits, so the career depends on the tables; tests read its price
        // and gains from the returned row instead of assuming numbers.
        const auto* career =
            Data().mStaffCareer.First([&](const auto& row) { return Advancements(row).size() == advancements; });
        // Stops the test with a clear reason if the tables no longer hold such a career, instead
        // of following a null pointer.
        if (!career) throw std::runtime_error("no career has that many advancements");
        Member(0).Career = career->Id;
        Member(0).Level = career->MaxLevel;
        return *career;
    }

    // Acts on whoever is selected; dismissal takes effect after the confirmation.
    void Dismiss() { play->Run("tap btnJieGu\ntap BtnOK"); }
};

TEST_F(StaffWindow, LevelsToTheCapAndSavesEachLevel) {
    // A copy, since the levels bought below change the member itself.
    const YuanGongInfo before = Member(1);
    const StaffCareerData career = CareerOf(before);
    // The member starts at level 1, so a cap of 20 would mean 19 purchases.
    const int levels = career.MaxLevel - 1;
    // Exactly enough for those levels, so a single extra or dearer charge would be refused and the
    // final zeros would not hold.
    Market().MarketCoin = levels * career.ConsumeCoin;
    Market().MarketCaiLiao = levels * career.ConsumeMaterial;
    const float prestige = MainManager::Instance().Temp_Day_Number;

    play->Run("tap Btn_GuanLi\ntap Roster/Content/1");
    for (int level = 0; level < levels; ++level) {
        play->Tap("btnLevelUp");
        EXPECT_FALSE(play->CanTap("btnLevelUp")) << "a double tap would buy two levels";
        // The button is locked for a moment after each purchase; the next tap has to wait until it
        // opens again.
        play->Wait(0.4f);
    }
    EXPECT_TRUE(Reads("btnLevelUp", TextOf(kAwaken)));
    EXPECT_FLOAT_EQ(MainManager::Instance().Temp_Day_Number, prestige + levels * Constant(constant::kLevelUpPrestige));

    CrashAndReturn();
    EXPECT_EQ(Member(1).Level, career.MaxLevel);
    EXPECT_EQ(Member(1).nAttack, before.nAttack + levels * career.AddAtt);
    EXPECT_EQ(Member(1).nHp, before.nHp + levels * career.AddHp);
    EXPECT_EQ(Member(1).CollectionEfficiency, before.CollectionEfficiency + levels * career.CollectionUp);
    EXPECT_EQ(Market().MarketCoin, 0);
    EXPECT_EQ(Market().MarketCaiLiao, 0);
}

TEST_F(StaffWindow, RefusesALevelThatIsUnaffordableOrBeyondTheLastCareer) {
    const StaffCareerData& career = CareerOf(Member(0));
    play->Tap("Btn_GuanLi");
    // One short of a single resource at a time, to prove that materials and coins are each
    // checked.
    Market().MarketCaiLiao = career.ConsumeMaterial - 1;
    ExpectRefusal("btnLevelUp", TextOf(kCannotAfford));
    Market().MarketCaiLiao = career.ConsumeMaterial;
    Market().MarketCoin = career.ConsumeCoin - 1;
    ExpectRefusal("btnLevelUp", TextOf(kCannotAfford));
    CapFirstMember(0);
    ExpectRefusal("btnLevelUp", TextOf(kAtHighestLevel));

    // BtnStory serves as the reference for the dull look: the level-up button counts as ready when
    // its picture differs from that one.
    const auto looksReady = [this] {
        return play->Get<Image>("btnLevelUp").GetPicture() != play->Get<Image>("BtnStory").GetPicture();
    };
    // Reopening makes the button draw itself for the career that was just assigned.
    play->Run("tap btnClose\n tap Btn_GuanLi");
    EXPECT_FALSE(looksReady()) << "no level lies beyond";
    ExpectRefusal("btnLevelUp", TextOf(kAtHighestLevel));
    CapFirstMember(1);
    play->Run("tap btnClose\n tap Btn_GuanLi");
    EXPECT_TRUE(looksReady()) << "the member can be awakened";
}

TEST_F(StaffWindow, AwakensIntoTheChosenCareerForExactlyItsBooks) {
    // A copy of the third of four ways on, the one that togProtect selects.
    const StaffCareerData third = *Advancements(CapFirstMember(4))[2];
    const BookCost cost = BookCostOf(third);
    // One book short first; the single book added later makes the exact price, so nothing may be
    // left over.
    AddToWarehouse(cost.itemId, cost.count - 1);
    play->Run("tap Btn_GuanLi\ntap btnLevelUp\ntap togProtect");
    ExpectRefusal("btnAwake", TextOf(kTooFewBooks));

    AddToWarehouse(cost.itemId, 1);
    play->Tap("btnAwake");
    EXPECT_FALSE(play->Shown("awakepage"));
    play->Expect(TextOf(third.Name));

    CrashAndReturn();
    // Awakening changes career and attack type together and starts again from level 1.
    EXPECT_EQ(std::tuple(Member(0).Career, Member(0).Level, Member(0).atkType), std::tuple(third.Id, 1, third.AttType));
    EXPECT_EQ(WarehouseCount(cost.itemId), 0);
}

TEST_F(StaffWindow, AwakensByVideoWithoutBooksOrAChoiceOfOne) {
    const StaffCareerData& only = *Advancements(CapFirstMember(1))[0];
    const int book = BookCostOf(only).itemId;
    AddToWarehouse(book, 9);
    const float prestige = MainManager::Instance().Temp_Day_Number;
    play->Run("tap Btn_GuanLi\ntap btnLevelUp");
    // With a single way on there is nothing to choose, so the choice buttons stay hidden.
    EXPECT_FALSE(play->Shown("togCollect"));
    play->Tap("btnAD");
    EXPECT_EQ(Member(0).Career, only.Id);
    // Nine books are in stock to show that the video route leaves them alone.
    EXPECT_EQ(WarehouseCount(book), 9);
    EXPECT_FLOAT_EQ(MainManager::Instance().Temp_Day_Number, prestige + Constant(constant::kAwakeningPrestige));
}

// A player taps 升级 over and over: the level-up button becomes 觉醒 at the cap and opens the page, and the next tap
// lands where it was. Nothing there spends books or plays a video, and the first career stays chosen.
TEST_F(StaffWindow, QuickTapsOnLevelUpThroughTheCapAwakenNobody) {
    // Both gaps are longer than the lock on the level-up button, so the taps can count one by one.
    for (const float gap : {1.f, 0.5f}) {
        SCOPED_TRACE(gap);
        const StaffCareerData& career = CapFirstMember(4);
        // If each tap counts, two reach the cap, the third opens the awakening page and the other
        // nine land on the page at the same spot.
        Member(0).Level = career.MaxLevel - 2;
        const BookCost cost = BookCostOf(*Advancements(career)[0]);
        // There must be enough books, or an unchanged career would prove nothing. The second round
        // may find those of the first still there.
        if (WarehouseCount(cost.itemId) < cost.count) AddToWarehouse(cost.itemId, cost.count);
        const int books = WarehouseCount(cost.itemId);
        play->Run("tap Btn_GuanLi\ntap Roster/Content/0");
        // The position is taken once and tapped as a point, because by name the tap could not land
        // on whatever covers the button later.
        const Vec2 levelUp = play->Get("btnLevelUp").CanvasRect().Centre();
        for (int tap = 0; tap < 12; ++tap) {
            play->TapAt(levelUp);
            play->Wait(gap);
        }
        EXPECT_EQ(Member(0).Career, career.Id);
        EXPECT_EQ(WarehouseCount(cost.itemId), books);
        if (play->Shown("awakepage")) {
            EXPECT_TRUE(play->Get<Toggle>("togCollect").IsOn());
            play->Tap("awakepage/btnClose");
        }
        // Leaves the main view free for the second round, which opens the window afresh.
        play->Tap("Roster/btnClose");
    }
}

TEST_F(StaffWindow, GivesMaterialsAwayOneAtATimeUntilNoneIsLeft) {
    const ItemData& item = *Data().mItem.First([](const auto& row) { return row.Type == GoodsType::kCraftMaterial; });
    AddToWarehouse(item.Id, 2);
    // A copy that receives the same gifts through ApplyGift, so the test holds for whichever
    // effect the first material in the table has.
    YuanGongInfo expected = Member(2);
    play->Run("tap Btn_GuanLi\ntap Roster/Content/2\ntap Roster/btnSend");
    for (const int left : {1, 0}) {
        play->Tap("sendPage/btnSend");
        ApplyGift(expected, Data().EntryTableEntity.At(item.ItemEffect));
        EXPECT_EQ(WarehouseCount(item.Id), left);
        // The item vanishes from the page with the last piece, not one gift later.
        EXPECT_EQ(play->Shown("sendPage/GiftItem"), left > 0);
    }
    const auto figures = [](const YuanGongInfo& m) { return std::tuple(m.nAttack, m.nHp, m.CollectionEfficiency); };
    EXPECT_EQ(figures(Member(2)), figures(expected));
    ExpectRefusal("sendPage/btnSend", TextOf(kNoGift));
}

// A page of the staff window hides all of it, so that one title and one close button show.
TEST_F(StaffWindow, ItsGiftAndAwakeningPagesCoverItsFrame) {
    // At the cap, btnLevelUp opens the awakening page; below it the tap would buy a level instead.
    CapFirstMember(4);
    play->Run("tap Btn_GuanLi");
    const Rect roster = play->Get("Roster/Frame").CanvasRect();
    for (const auto& [button, page] : {std::pair("Roster/btnSend", "sendPage"), {"btnLevelUp", "awakepage"}}) {
        play->Tap(button);
        const Rect frame = play->Get(Format("{0}/Frame", page)).CanvasRect();
        EXPECT_EQ(roster.Within(frame), roster) << page;
        play->Tap(Format("{0}/btnClose", page));
    }
}

TEST_F(StaffWindow, DismissesIdleMembersDownToTheSmallestRoster) {
    const size_t smallest = Constant(constant::kSmallestRoster);
    // One above the minimum, so exactly one member may leave.
    Roster().resize(smallest + 1);
    const int leaver = Member(1).ID;
    // The first member is selected when the window opens and is away, which makes the first
    // dismissal fail.
    Member(0).mYongGongStat = YuanGongStat::PaiQianZhong;

    play->Run("tap Btn_GuanLi\ntap btnJieGu");
    ExpectRefusal("BtnOK", TextOf(kNotIdle));
    play->Tap("Roster/Content/1");
    Dismiss();
    // After the dismissal another member has moved up to place 1, so this tap picks someone new,
    // whom the minimum now protects.
    play->Run("tap Roster/Content/1\ntap btnJieGu");
    ExpectRefusal("BtnOK", TextOf(kTooFewStaff));

    CrashAndReturn();
    EXPECT_EQ(Roster().size(), smallest);
    EXPECT_EQ(FindStaff(leaver), nullptr);
}

TEST_F(StaffWindow, ACareerOfNoLevelsIsAtItsHighestAtOnce) {
    for (StaffCareerData& career : Data().mStaffCareer.Sheet1) {
        // Level 1 is already above a cap of 0, so the window must ask whether the cap is reached
        // or passed; a test for equality would offer levels without end.
        if (career.Id == Member(1).Career) career.MaxLevel = 0;
    }
    play->Run("tap Btn_GuanLi\ntap Roster/Content/1");
    EXPECT_TRUE(Reads("btnLevelUp", TextOf(kAwaken)));
}

TEST_F(StaffWindow, AnEmptiedTabLeavesNobodyToActOn) {
    Member(3).em_healType = EM_HealType::hert;
    play->Run("tap Btn_GuanLi\nexpect 健康(5)\ntap TogHert");
    // An injured member may be dismissed too. As the only one on this tab, they leave it without a
    // selection.
    Dismiss();
    play->Expect("伤员(0)");
    for (const char* button : {"btnLevelUp", "btnJieGu", "Roster/btnSend"})
        ExpectRefusal(button, TextOf(kNobodySelected));
}

TEST_F(StaffWindow, ShowsTheRecoveryOfTheInjuredUntilTheyHeal) {
    Member(4).em_healType = EM_HealType::hert;
    Member(4).Hear_Recover_Time = 66;
    // Setting the fields does not start the countdown; this call does.
    GameUI::instance->Star_YuanGon_Recover(Member(4).ID);
    play->Run("tap Btn_GuanLi\ntap TogHert\nwait 3");
    // 66 seconds have lost just one, although three pass with the window open. 65 reads 1:5,
    // without a padded zero.
    EXPECT_TRUE(Reads("Roster/Content/0", "1:5"));

    Member(4).Hear_Recover_Time = 2;
    // With the window closed the clock runs, and three seconds outlast the two that remain.
    play->Run("tap Roster/btnClose\nwait 3\ntap Btn_GuanLi\nexpect 伤员(0)");
    EXPECT_FALSE(play->Shown("InjuryBadge"));
}

TEST_F(StaffWindow, AMemberKnockedOutAtNightIsBackOnTheirFeetAfterTheirRecovery) {
    // A night that outlasts the recovery, in a shop that does not fall.
    Market().CurrentDay = 22;
    Market().MarketLevel = 50;
    Market().Is_Battle = true;
    YuanGongInfo& member = Member(0);
    // A single point of health lets the first hit knock the member out.
    member.nHp = 1;
    member.StaffEffect.clear();
    play->Run(Format("tap Btn_Battle\ntap MonsterView/Btn_Start\ntap BattleIcon_{0}\ntap Slot2", member.ID));
    // Polls until the member reaches the given state or the time is up, and tells which. Each poll
    // also refills the shop's health, so the night cannot end by its fall.
    const auto holdOutUntil = [&](EM_HealType health, float seconds) {
        return play->WaitFor(
            [&] {
                Market().CurrentMarketHp = Market().MaxHp;
                return member.em_healType == health;
            },
            seconds);
    };
    // The two checks below measure from this moment, so the test stops here if the knockout never
    // comes.
    ASSERT_TRUE(holdOutUntil(EM_HealType::hert, 200));
    // Still injured after 98 seconds and healthy within 2 more: the recovery takes between 98 and
    // 100 seconds, even in the middle of a battle.
    EXPECT_FALSE(holdOutUntil(EM_HealType::good, 98));
    EXPECT_TRUE(holdOutUntil(EM_HealType::good, 2));
}

}  // namespace
