/*
 * Plays nights through the scripted driver and checks when the level-up cards open, what they
 * offer and what taking one changes; the last tests cover how bonuses from the paper and from
 * stories add up and run out. The choice tests share a fixture in which a level costs 20 morale:
 * Collect brings morale in by a drop and two taps, and Choose waits until the first card can be
 * tapped and takes it. Tables are edited before the step that reads them, since the expected
 * figures rest on the numbers set here.
 */
#include <set>

#include "core/dialogs/WindowQueue.h"
#include "engine/scene/Clock.h"
#include "night_defence/NightFixture.h"
#include "night_defence/buffs/BuffPanel.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

class BuffChoice : public NightFixture {
protected:
    void SetUp() override {
        NightFixture::SetUp();
        // With one flat price the number of levels follows from a division by 20, whatever the
        // real table holds.
        for (FightLevelData& level : Data().mFightLevel.Sheet1) level.Exp = 20;
    }

    // The expectations may follow a call directly, because the closing wait gives the picked-up
    // morale time to reach the bar and the panel time to open.
    void Collect(int morale) {
        play->Wait(1.1f);
        Night().DropMorale(morale, {0, 2});
        play->Tap("Slot0");
        play->Tap("Slot1");
        play->Wait(1.1f);
    }
    // As soon as the cards take a tap: a chained level opens only once the finger that chose has been lifted a moment.
    void Choose() {
        // The calm time has to pass before a chained panel opens, and the extra 0.8 s covers the
        // moment in which a fresh panel still refuses taps.
        play->Wait(WindowQueue::kTouchCalmSeconds + 0.8f);
        play->Tap("buff1");
    }
    // The set drops repeats and sorts by the enum's order, so the tests can list the targets in a
    // fixed sequence. The offer is asked for again on each call and follows the grid as it is
    // then.
    static std::set<BuffTarget> TargetsOnOffer() {
        std::set<BuffTarget> targets;
        for (const Buff& buff : BuffPanel::RanBuffs()) targets.insert(buff.BuffType);
        return targets;
    }
};

// Ten morale fill half a level. Twenty more make 30: one level takes 20 and 10 stay in the bar.
// The last 70 bring it to 80, exactly four levels, so four choices follow, five in all, and no
// panel is left.
TEST_F(BuffChoice, AFullBarPausesForAChoiceAndTheSurplusCarriesOn) {
    Collect(10);
    EXPECT_FALSE(play->Shown("BuffChoicePanel"));
    Collect(20);
    EXPECT_TRUE(Clock::Paused());
    EXPECT_FALSE(play->CanTap("buff1")) << "a stray tap must not choose";
    Choose();
    EXPECT_FALSE(Clock::Paused());
    EXPECT_EQ(Buffs().dicBuffsIn.size(), 1u);
    EXPECT_EQ(Night().Fill_Max_Number, 10);

    Collect(70);
    for (int level = 0; level < 4; ++level) Choose();
    EXPECT_FALSE(play->Shown("BuffChoicePanel"));
    EXPECT_EQ(Buffs().nLevelUpNum, 5);
    EXPECT_EQ(Buffs().nStartAddUpStaff, 3);
}

// A finger on the field may be on its way to a square: the cards wait until it has been lifted a moment, and so does
// the level that the surplus fills at once under the finger that chose.
TEST_F(BuffChoice, TheCardsWaitForTheFingerToBeLiftedAndAMomentAfter) {
    play->Wait(1);
    HoldFinger();
    Night().Fill_Max_Number = 50;
    // The bar now holds far more than one level, so a second panel is due as soon as the first
    // card is taken.
    Night().Add_Fill(50);
    play->Wait(2);
    EXPECT_FALSE(play->Shown("BuffChoicePanel"));
    float calm = SecondsFromLiftUntilShown("BuffChoicePanel");
    EXPECT_GE(calm, WindowQueue::kTouchCalmSeconds);
    EXPECT_LT(calm, WindowQueue::kTouchCalmSeconds + 0.1f);

    Choose();
    EXPECT_FALSE(play->Shown("BuffChoicePanel")) << "the chained level waits for the tap that chose";
    calm = SecondsFromLiftUntilShown("BuffChoicePanel");
    // The finger that chose went up inside Choose, before this measurement begins, so up to 0.1 s
    // of the calm may already have passed.
    EXPECT_GE(calm, WindowQueue::kTouchCalmSeconds - 0.1f);
    EXPECT_LT(calm, WindowQueue::kTouchCalmSeconds + 0.1f);
    Choose();
    EXPECT_EQ(Buffs().nLevelUpNum, 2);
}

// The grid has fifteen squares: a level-up or a card past them would promise a place that is not there.
TEST_F(BuffChoice, PlacesStopAtTheGridsLastSquare) {
    // Fourteen places are one short of the grid, so a single further place fills it.
    for (BuildingUpgradesData& row : Data().mBuildingUpgrades.Sheet1) row.DefendMaxNum = 14;
    // Three cards that suit an empty grid, so that each level shows all that it may offer.
    std::erase_if(Data().mFightSkill.Sheet1, [](const FightSkillData& row) { return row.Id > 4; });
    // Counts the cards for another place in the present offer: one while a square is free, none
    // afterwards.
    const auto offered = [] { return std::ranges::count(BuffPanel::RanBuffs(), BuffId::kMorePlaces, &Buff::buffID); };
    EXPECT_EQ(offered(), 1);
    Collect(20);
    EXPECT_TRUE(play->Shown("txtNumAdd"));
    EXPECT_FALSE(play->Shows("临时加班")) << "the level's own place has taken the last square";
    Choose();
    EXPECT_EQ(NightPanelUI::DefenderLimit(), 15);
    EXPECT_EQ(offered(), 0);

    Collect(20);
    EXPECT_FALSE(play->Shown("txtNumAdd")) << "no square is left for the place";
    Choose();
    // Taken directly, without a card having offered it: the limit has to hold at 15 on this way
    // too.
    Buffs().Take(MakeBuff(BuffId::kMorePlaces, 0, 0, 0, 2));
    EXPECT_EQ(NightPanelUI::DefenderLimit(), 15);
    EXPECT_TRUE(play->Shows("出战人员：0/15"));
}

// The notice of another place on the grid flies in while the cards are read.
TEST_F(BuffChoice, TheNoticeOfAnotherPlaceNeverCoversTheCards) {
    // Collect would not do here, as its closing wait would let part of the notice's flight pass
    // unseen.
    play->Wait(1.1f);
    Night().DropMorale(20, {0, 2});
    play->Tap("Slot0");
    play->Tap("Slot1");
    std::vector<Rect> notice;
    for (int step = 0; step < Clock::StepsIn(3); ++step) {
        if (play->Shown("txtNumAdd")) notice.push_back(play->Get("txtNumAdd").CanvasRect());
        play->Step();
    }
    // With no rectangle recorded the loops below would pass without comparing anything.
    ASSERT_FALSE(notice.empty());
    for (const char* card : {"buff1", "buff2", "buff3"}) {
        const Rect words = play->Get(card).CanvasRect();
        for (const Rect& at : notice) EXPECT_TRUE(at.Within(words).Empty()) << card << " is covered";
    }
}

TEST_F(BuffChoice, OffersOnlyWhatSuitsTheGrid) {
    using enum BuffTarget;
    EXPECT_THAT(TargetsOnOffer(), ElementsAre(Everyone, Shop));
    Place(EM_AtkType::collect);
    EXPECT_THAT(TargetsOnOffer(), ElementsAre(Everyone, Shop, Archer, SpecialArrows));
    Place(EM_AtkType::pao, 0);
    Place(EM_AtkType::dao, 1);
    EXPECT_EQ(TargetsOnOffer().size(), 6u);
}

TEST_F(BuffChoice, OffersWhatIsLeftAndThenJustCountsTheLevels) {
    for (FightSkillData& row : Data().mFightSkill.Sheet1) {
        // Target 0 keeps a row out of the offer, so row 3 alone is left, and it runs out after two
        // choices.
        row.Target = row.Id == 3 ? static_cast<int>(BuffTarget::Everyone) : 0;
        row.Value4 = 2;
    }
    // 105 morale are five levels of 20 with 5 left over. Two of the levels bring the one card that
    // remains; the other three are counted without a panel.
    Collect(105);
    for (int level = 1; level <= 2; ++level) {
        EXPECT_FALSE(play->Shown("buff2"));
        Choose();
        EXPECT_EQ(Buffs().nBuffMaxUpStaff, level);
    }
    // Gives a wrongly chained third panel the time it would need to open.
    play->Wait(WindowQueue::kTouchCalmSeconds + 0.1f);
    EXPECT_FALSE(play->Shown("BuffChoicePanel"));
    EXPECT_FALSE(Clock::Paused());
    EXPECT_EQ(Buffs().nLevelUpNum, 5);
    EXPECT_EQ(Night().Fill_Max_Number, 5);
}

TEST_F(BuffChoice, DoesNotOpenOnceTheBattleIsOver) {
    Saves().BattleType = BattleType::BattleOver;
    // Fifty morale would pay for two levels, so only the state of the battle can keep the panel
    // shut.
    Collect(50);
    EXPECT_FALSE(play->Shown("BuffChoicePanel"));
    EXPECT_FALSE(Clock::Paused());
}

// Figures are in hundredths of a percent: at level 3 the row gives 1250 + 2 * 500 = 2250, shown as
// 22.5. First aid does not grow with its level and stays at 1250, shown as 12.5.
TEST(BuffCard, ShowsTheFigureOfItsLevel) {
    FightSkillData row{.Id = 2, .Describe = "+{0}%", .InitialValue = 1250, .UpEffect = 500};
    EXPECT_EQ(Buff::FromRow(row, 3).Description(), "+22.5%");
    row.Id = BuffId::kFirstAid;
    EXPECT_EQ(Buff::FromRow(row, 3).Description(), "+12.5%");
}

using DayModifiers = NightFixture;

TEST_F(DayModifiers, ThePapersBonusesAddUpByTypeAndOutlastTheNight) {
    EntryTableData& first = Data().mEntryTable.Sheet1.at(0);
    EntryTableData& second = Data().mEntryTable.Sheet1.at(1);
    // Assigning the whole row empties its other bonus fields while keeping the ID, so no figure
    // from the real table slips into the sums.
    first = {.ID = first.ID, .TypePriceAdd = "3,10&4,-5"};
    second = {.ID = second.ID, .TypePriceAdd = "3,10", .TypeSaleAdd = "1,7"};
    Market().DayPaperData = {.Id = 1, .Reward1 = KeyOf(first.ID), .Reward2 = "987654", .Reward3 = KeyOf(second.ID)};
    Buffs().UpdatePaperBuff();
    // The second call must rebuild the sums rather than add to them: type 3 stays at 10 + 10 = 20
    // and does not become 40.
    Buffs().UpdatePaperBuff();
    Buffs().ClearBuffWhenStart();

    EXPECT_THAT(Buffs().dicPriceAdd, ElementsAre(Pair(3, 20), Pair(4, -5)));
    EXPECT_THAT(Buffs().dicSaleAdd, ElementsAre(Pair(1, 7)));
    EXPECT_TRUE(Buffs().dicGetAdd.empty());
}

TEST_F(DayModifiers, SavedStoriesLastUntilNightAndTheirDropBonusUntilMorning) {
    // The customer bonuses add up to 5 + 10 = 15 and go at nightfall, while the drop bonus of 8
    // has to survive that first clearing and go with the second.
    Market().lstStoryBuffs = {{.fCustomer = 5, .fMonsterDropItemPerAdd = 8}, {.fCustomer = 10}};
    Buffs().UpdateStoryBuff();
    EXPECT_EQ(Buffs().fCustomer, 15);
    Buffs().ClearBuffWhenStart();
    EXPECT_EQ(Buffs().fCustomer, 0);
    EXPECT_EQ(Buffs().fMonsterDropItemPerAdd, 8);
    Buffs().ClearBuffWhenDayLight();
    EXPECT_EQ(Buffs().fMonsterDropItemPerAdd, 0);
}

}  // namespace
