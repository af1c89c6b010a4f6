/*
 * Plays the day's events through the real screens: when a choice window opens, what holds it back,
 * what an answer pays, and how guild tasks and daily purchases are filled. Many tests open the
 * shop with a callback that edits the event table before login, postpone all events, bring one
 * type back to a chosen second, and then tap, wait and compare with the market's state. That order
 * matters, since postponing last would undo the chosen second. CommissionTest adds helpers for the
 * delivery window with its four lines.
 */
#include "business_day/DayTest.h"
#include "business_day/MainView.h"
#include "business_day/events/Commissions.h"
#include "business_day/events/EventYingYePanel.h"
#include "business_day/events/ObjEvent.h"
#include "business_day/events/StoryDraw.h"
#include "core/dialogs/PopUI.h"
#include "core/dialogs/WindowQueue.h"
#include "engine/input/Input.h"
#include "engine/layout/Instantiate.h"
#include "engine/scene/Clock.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "playtest/Screen.h"
#include "support/Dims.h"

namespace {

template <class Change>
void ChangeEvents(DayEventType type, Change change) {
    for (EventBiaoData& event : Data().mEventBiao.Sheet1) {
        if (IsOfType(event, type)) change(event);
    }
}

void SetSecond(DayEventType type, int second) {
    ChangeEvents(type, [second](auto& event) { event.SecondDayDelay = second; });
}

void PostponeAllEvents() {
    // Far longer than the waits in these tests, so a postponed event cannot come due by itself.
    for (EventBiaoData& event : Data().mEventBiao.Sheet1) event.SecondDayDelay = 9999;
}

class EventsTest : public DayTest {
protected:
    // An answer takes two taps: the option, then the button that leaves the page telling its
    // outcome. The clock is held until the second.
    void Answer(int option = 1) {
        play->Tap(Format("Option{0}", option));
        play->Tap("Btn_Continue");
    }

    std::string Title() { return play->Get<Text>("ChoiceYingYeBuff/txtItemName").GetText(); }

    // Real seconds from now until the event's window shows, at most `bound`.
    float SecondsUntilAnEvent(float bound = 6) {
        // Each check that finds no window adds one step and answers false, so the wait goes on.
        // This relies on the condition being asked once per step; the count divided by the steps
        // per second is then the time waited.
        int steps = 0;
        EXPECT_TRUE(play->WaitFor([&] { return play->Shown("ChoiceYingYeBuff") || (++steps, false); }, bound));
        return static_cast<float>(steps) / Clock::kStepsPerSecond;
    }

    // Changes just the day's number. On a day already running, StartAnotherDay has to follow
    // before the story is offered.
    static void GoToNextStoryDay() { Market().CurrentDay = NextStoryEvent()->DayDelay; }

    // Hiding and showing the main view sets the day up again from the current save, which spares
    // the test a night of fighting.
    static void StartAnotherDay() {
        MainView::Instance->SetActive(false);
        MainView::Instance->SetActive(true);
    }
};

// Each holds the clock while it is open; between two the day goes on for a moment.
TEST_F(EventsTest, EventsDueInTheSameSecondTakeTurns) {
    // Second 0 is due as the day opens, second 4 in the middle of it.
    for (const int second : {0, 4}) {
        OpenShop(R"("CurrentDay": 3)", [second] {
            PostponeAllEvents();
            SetSecond(DayEventType::SuddenEvent, second);
            SetSecond(DayEventType::DailyEvent, second);
        });
        std::vector<std::string> titles;
        // Four are due in all; the wait after the loop shows that no fifth follows.
        for (int shown = 0; shown < 4; ++shown) {
            play->Until("Option1", 6);
            // The window cannot be closed before an option is chosen, so an event cannot be
            // skipped.
            EXPECT_FALSE(play->CanTap("ChoiceYingYeBuff/close"));
            const float clock = Market().WorldTiem;
            play->Wait(2);
            EXPECT_EQ(Market().WorldTiem, clock);
            titles.push_back(Title());
            Answer();
        }
        // The titles are looked up in any order, because the test promises turns and not a
        // sequence.
        for (const auto* daily : DailyEventsOf(3)) EXPECT_THAT(titles, testing::Contains(TextOf(daily->TargetName)));
        play->Wait(3);
        EXPECT_FALSE(play->Shown("ChoiceYingYeBuff"));
        // Sudden and daily events do not move the story on.
        EXPECT_EQ(Market().storyIndex, 0);
    }
}

// The rank list stops no clock, so an event comes due while the player reads it.
TEST_F(EventsTest, AnEventWaitsForTheWindowThatThePlayerHasOpenWhileTheClockGoesOn) {
    OpenShop(R"("CurrentDay": 3)", [] {
        PostponeAllEvents();
        SetSecond(DayEventType::SuddenEvent, 4);
    });
    play->Tap("Btn_Rank");
    play->Until("mRankView/Btn_Close", 2);
    // Twice the four seconds after which the event is due, so it is surely waiting by now. The
    // clock check below shows that the day did not stop meanwhile.
    play->Wait(8);
    EXPECT_FALSE(play->Shown("ChoiceYingYeBuff"));
    EXPECT_GE(Market().WorldTiem, 8);

    play->Tap("mRankView/Btn_Close");
    play->Until("Option1", 2);
    const float clock = Market().WorldTiem;
    Answer();
    play->Wait(2);
    // The clock was read while the window was open. Two seconds of play after the answer add
    // exactly 2, so none of the time in the window was counted.
    EXPECT_EQ(Market().WorldTiem, clock + 2);
}

// Those that waited come one at a time: each after the player has had a moment of the day with no window.
TEST_F(EventsTest, EventsThatWaitedComeOneAtATimeEachAfterAMomentOfTheDay) {
    OpenShop(R"("CurrentDay": 3)", [] {
        PostponeAllEvents();
        SetSecond(DayEventType::SuddenEvent, 4);
        SetSecond(DayEventType::DailyEvent, 4);
    });
    play->Tap("Btn_Rank");
    play->Wait(8);
    play->Tap("mRankView/Btn_Close");
    for (int event = 0; event < 4; ++event) {
        // Measured from the closing of the rank list for the first event, and from the last answer
        // for the others. The upper bound shows that the pause is the intended one and not just
        // some delay.
        const float calm = SecondsUntilAnEvent();
        EXPECT_GE(calm, WindowQueue::kWindowCalmSeconds) << event;
        EXPECT_LT(calm, WindowQueue::kWindowCalmSeconds + 0.2f) << event;
        Answer();
    }
}

// A finger that is down, or has just been lifted, may be on its way to something on the day screen.
TEST_F(EventsTest, AnEventWaitsForAFingerToBeLiftedAndAMomentAfter) {
    OpenShop(R"("CurrentDay": 3)", [] {
        PostponeAllEvents();
        SetSecond(DayEventType::SuddenEvent, 4);
    });
    Input& pointer = Game::Current().Own<Input>();
    const Vec2 shelf = play->Get("BtnHuoJia1/Btn_Shanjia").CanvasRect().Centre();
    // The finger goes down at 2 and stays for 5 seconds, so the event's second, 4, passes while it
    // is held.
    play->Wait(2);
    pointer.Press(shelf);
    // Off the shelf, so that the release taps nothing.
    pointer.Move(shelf + Vec2{0, -300});
    play->Wait(5);
    EXPECT_FALSE(play->Shown("ChoiceYingYeBuff"));
    pointer.Release(shelf + Vec2{0, -300});
    // The count starts at the release, so the time the finger was down earns the event nothing.
    const float calm = SecondsUntilAnEvent();
    EXPECT_GE(calm, WindowQueue::kTouchCalmSeconds);
    EXPECT_LT(calm, WindowQueue::kTouchCalmSeconds + 0.2f);
}

// The rank list stops no clock: an event that waited behind it belongs to its day, and is dropped at nightfall.
TEST_F(EventsTest, AnEventThatWaitedPastNightfallNeverOpens) {
    OpenShop(R"("CurrentDay": 3, "Battle_Time": 10)", [] {
        PostponeAllEvents();
        SetSecond(DayEventType::SuddenEvent, 4);
    });
    play->Tap("Btn_Rank");
    play->Wait(14);
    // Stops the test here if night has not fallen, since the last check would then prove nothing
    // about nightfall.
    ASSERT_TRUE(Market().Is_Battle);
    play->Tap("mRankView/Btn_Close");
    play->Wait(5);
    EXPECT_FALSE(play->Shown("ChoiceYingYeBuff"));
}

// Every window that a player opens on the day screen holds back an event that falls due meanwhile, and lets it open
// once it is closed, whether or not it stops the clock.
TEST_F(EventsTest, AnEventWaitsForEveryWindowThatThePlayerCanOpenByDay) {
    // Each entry is put after "tap " and run as a script, so one with a line break makes two
    // steps: the settings first, then the window that opens from them.
    const char* const openers[] = {"BtnHuoJia1/Btn_Shanjia",
                                   "Btn_Chanku",
                                   "Btn_Zhaomu",
                                   "Btn_GuanLi",
                                   "Btn_JianZu",
                                   "Btn_PaiQian01",
                                   "Btn_Paper",
                                   "btnSetting",
                                   "btnSetting\n tap Btn_Activate",
                                   "Btn_Rank",
                                   "Btn_AddCoin",
                                   "Btn_DailyPurchase"};
    for (const std::string opener : openers) {
        // A fresh shop for each window, so that nothing left open or already answered carries over
        // to the next.
        OpenShop(R"("CurrentDay": 3, "MarketCoin": 5000)", [] {
            PostponeAllEvents();
            SetSecond(DayEventType::SuddenEvent, 3);
        });
        play->Run("tap " + opener);
        play->Wait(6);
        EXPECT_FALSE(play->Shown("ChoiceYingYeBuff")) << opener;
        // Presses the first close button that can be tapped, and no more than one per call.
        // Windows name theirs differently, and one opened from another needs several rounds.
        const auto closeOne = [this] {
            for (const char* close : {"Btn_Close", "close", "btnClose", "BtnClose", "Btn_OnClose", "Btn_CloseAd",
                                      "BtnCancel", "UpgradesView/Btn_Bg"}) {
                if (play->CanTap(close)) return play->Tap(close);
            }
        };
        // The event is looked for before another button is pressed, so closing ends as soon as it
        // has opened.
        EXPECT_TRUE(play->WaitFor([&] { return play->Shown("ChoiceYingYeBuff") || (closeOne(), false); }, 12))
            << opener;
    }
}

TEST_F(EventsTest, NoneComeOnTheFirstDayOrOnceTheirTimeHasPassed) {
    // The first save is day 0. The second starts at second 3, one past the second 2 at which its
    // events were due.
    for (const char* save : {R"("CurrentDay": 0)", R"("CurrentDay": 2, "WorldTiem": 3)"}) {
        OpenShop(save, [] {
            for (EventBiaoData& event : Data().mEventBiao.Sheet1) event.SecondDayDelay = 2;
        });
        play->Wait(6);
        EXPECT_FALSE(play->Shown("ChoiceYingYeBuff")) << save;
    }
    // Day 2 does have daily events, so the silence above comes from the time and not from an empty
    // table.
    EXPECT_EQ(DailyEventsOf(2).size(), 2u);
}

TEST_F(EventsTest, ACountdownLabelGoesWhenItsTimeHasCome) {
    OpenShop();
    // 65 seconds read as 1:5, minutes and seconds without a leading zero. After 64 of them one is
    // left, and soon after that the label must be gone.
    Instantiate<ObjEvent>("Prefabs/Item/Obj_Event", MainView::Instance->GetNode()).Init(*NextStoryEvent(), 65, 0);
    play->Run("expect 剧情任务倒计时\n expect 1:5\n wait 64\n until Obj_Event 0\n wait 2");
    EXPECT_FALSE(play->Shown("Obj_Event"));
}

TEST_F(EventsTest, AStoryIsDrawnByWeightAndPaysTheRewardInItsPlace) {
    Launch();
    const auto& entries = Data().mEntryTable.Sheet1;
    EventBiaoData event = *EventsOfType(DayEventType::SuddenEvent).front();
    // Story 11 has weight 30 and story 12 weight 70. The rewards stand in the same order, so story
    // 11 pays the first entry and story 12 the second.
    event.Story1 = "11&30,12&70";
    event.Reward1 = Format("{0},{1}", entries[0].ID, entries[1].ID);
    event.Story2 = "";
    int second = 0;
    for (int draw = 0; draw < 1000; ++draw) {
        const YingYeBuff buff = GetOutBuff(event);
        // The story's number less 11 is its place in the list: 12 gives 1, the second entry.
        ASSERT_EQ(buff.Reward1.ID, entries.at(buff.story1 - 11).ID);
        ASSERT_EQ(OptionOf(buff, 1).reward, nullptr);
        second += buff.story1 == 12;
    }
    // 1000 draws at 70 percent give 700 on average with a standard deviation of about 14.5, so a
    // margin of 60 is some four deviations and chance alone rarely fails the test.
    EXPECT_NEAR(second, 700, 60);
    // A story numbered 0 is no story, whatever its weight.
    EXPECT_FALSE(GetStory({"0&5"}));
}

TEST_F(EventsTest, TheFightButtonBringsTheStoryForwardAndItIsPaidOnce) {
    OpenShop("", [] {
        PostponeAllEvents();
        SetSecond(DayEventType::StoryEvent, 3);
        GoToNextStoryDay();
        // Every entry gets the same amounts but keeps its id, so the sums below hold whichever
        // reward is drawn.
        for (EntryTableData& entry : Data().mEntryTable.Sheet1) {
            entry = {.ID = entry.ID, .Desc = "账目", .Matrial = 7, .Gold = -30, .Reputation = 5, .Price = 12};
        }
    });
    const MarKetInfo before = Market();
    // Pressed before second 3, when the story would have come by itself: the button opens the
    // story instead of starting the night.
    play->Run("tap Btn_Battle\n tap Option2\n expect 账目");
    EXPECT_EQ(Market().MarketCoin, before.MarketCoin - 30);
    EXPECT_EQ(Market().MarketCaiLiao, before.MarketCaiLiao + 7);
    EXPECT_EQ(Market().Prestige_Number, 5);
    // The choice is also counted as a vote for option 2.
    EXPECT_EQ(Market().dicStoryIntegral["2"], 1);
    EXPECT_EQ(BuffManager::Instance->fPriceAddPer, 12);

    // Five seconds carry the day past the story's own second. It must not open again, and the same
    // button now leads to the fight.
    play->Run("tap ChoiceYingYeBuff/close\n wait 5\n tap Btn_Battle");
    EXPECT_TRUE(play->Shown("MonsterView"));
    EXPECT_EQ(Market().storyIndex, 1);
    Relaunch();
    // The price bonus comes back from the save once: 12, not 0 and not 24.
    EXPECT_EQ(BuffManager::Instance->fPriceAddPer, 12);
}

TEST_F(EventsTest, TheVotesDecideTheEndingAndOnlyItsOptionIsOpen) {
    OpenShop("", PostponeAllEvents);
    // Goes from one story day to the next until the ending is up. Each answer moves the story on,
    // which is what ends the loop.
    while (!IsEndingChoice(*NextStoryEvent())) {
        GoToNextStoryDay();
        StartAnotherDay();
        play->Tap("Btn_Battle");
        // Votes for option 2 wherever it is open, so that ending 2 wins. Where it is closed,
        // option 1 keeps the story going.
        Answer(play->CanTap("Option2") ? 2 : 1);
    }
    GoToNextStoryDay();
    StartAnotherDay();
    play->Tap("Btn_Battle");
    EXPECT_EQ(Market().nEndNum, 2);
    EXPECT_FALSE(play->CanTap("Option1"));
    EXPECT_FALSE(play->CanTap("Option3"));
    Answer(2);

    Relaunch();
    // The ending has been answered, so loading the save must not make it a story day again.
    EXPECT_FALSE(YingYe::instance->bIsStoryDay);
}

TEST_F(EventsTest, EveryEventOfTheTableFitsItsWindow) {
    OpenShop(R"("nEndNum": 1)");
    const auto expectFits = [](const Node& window, int eventId) {
        // Hidden texts are passed over, as they may still hold words from an earlier event.
        for (const Text* text : window.GetAll<Text>()) {
            EXPECT_FALSE(text->IsShown() && text->Overflows()) << eventId << ": " << text->GetText();
        }
    };
    YingYe& day = *YingYe::instance;
    // The table's rows open in three different windows. A newspaper is found by its day, an event
    // that asks for goods uses the delivery window, and the others offer a choice.
    for (const EventBiaoData& event : Data().mEventBiao.Sheet1) {
        if (IsOfType(event, DayEventType::DailyPaper)) {
            Market().CurrentDay = event.DayDelay;
            play->Tap("Btn_Paper");
            expectFits(play->Get("DailyPaperUp"), event.Id);
            play->Tap("DailyPaperUp/close");
        } else if (event.ProvideItem != 0) {
            day.eventYingYePanel->SetActive(true);
            day.eventYingYePanel->Init(GetWeiTuo(event));
            expectFits(play->Get("EventYingYePanel"), event.Id);
            play->Tap("btnOK");
        } else {
            day.OfferChoice(event);
            expectFits(play->Get("ChoiceYingYeBuff"), event.Id);
            // Choosing the first option turns the window to its outcome, whose text is checked as
            // well.
            play->Tap(*Screen::Matching("ChoiceYingYeBuff/TextDialogue").at(0));
            expectFits(play->Get("ChoiceYingYeBuff"), event.Id);
            play->Tap("Btn_Continue");
        }
    }
}

class CommissionTest : public EventsTest {
protected:
    // Moves every guild task to one weekday and opens the shop on day 8, which counts as weekday
    // 1. So 1 brings a task at once, while 2 keeps it for day 9. The warehouse is emptied so that
    // no line can be filled until a test adds the goods.
    void OpenOnWeekday(int weekday) {
        OpenShop(R"("CurrentDay": 8)", [weekday] {
            PostponeAllEvents();
            ChangeEvents(DayEventType::GuildTask, [weekday](auto& task) { task.DayDelay = weekday; });
        });
        EmptyWarehouse();
    }

    // Adds just what the line asks for and sends it. The delivery window must be open already.
    // Lines count from 0 here but from 1 on the screen, so 2 means Line3.
    void HandIn(const WeiTuo& commission, size_t line) {
        const WuPingInfo& need = *commission.lstWupinNeed[line];
        AddToWarehouse(need.WuPingID, need.WuPingNumber);
        play->Tap(Format("Line{0}/BtnSend", line + 1));
        // The reward lies over the receipt, whose dim gives way to the reward's.
        EXPECT_THAT(DimsShown(), testing::ElementsAre("ItemHintPanel"));
        play->Tap("ItemHintPanel/close");
        EXPECT_THAT(DimsShown(), testing::ElementsAre("EventYingYePanel"));
    }

    // Coins and materials are kept in fields of their own, other items in the warehouse.
    static int Owned(int itemId) {
        if (itemId == ItemId::kCoins) return Market().MarketCoin;
        return itemId == ItemId::kMaterials ? Market().MarketCaiLiao : WarehouseCount(itemId);
    }
};

TEST_F(CommissionTest, FourHandInsPayEachLineAndThreeAwards) {
    OpenOnWeekday(1);
    const auto task = Market().WeiTuoList.front().second;
    play->Tap("Btn_GuildTask");

    // The whole save is compared as text, so a refused press may not change a single value in it.
    const std::string untouched = Saves().MarketJson();
    play->Tap("Line1/BtnSend");
    play->Expect(TextOf(10284));
    EXPECT_EQ(Saves().MarketJson(), untouched);

    // The first line brings no award of its own. Its entry keeps the places in step, so that
    // awards[line] belongs to that line.
    const std::array awards{std::make_shared<WuPingInfo>(WuPingInfo{ItemId::kMaterials}), task->AwardItem1,
                            task->AwardItem2, task->AwardItem3};
    for (size_t line = 0; line < awards.size(); ++line) {
        const WuPingInfo &need = *task->lstWupinNeed[line], &award = *awards[line];
        std::map<int, int> expected;
        // Read before the hand-in and keyed by item, so that an award of coins, or of the item
        // handed in, adds up in one entry. The item needed gets no change: HandIn adds the same
        // amount that the line takes.
        for (const int item : {ItemId::kCoins, need.WuPingID, award.WuPingID}) expected[item] = Owned(item);
        expected[ItemId::kCoins] += HandInPay(task->fProvideRatio, need.WuPingNumber, need.Price);
        expected[award.WuPingID] += award.WuPingNumber;

        HandIn(*task, line);
        for (const auto& [item, count] : expected) EXPECT_EQ(Owned(item), count) << "line " << line << ", " << item;
        EXPECT_FALSE(play->CanTap(Format("Line{0}/BtnSend", line + 1)));
    }
    // The fourth line finishes the task, which then leaves the list and takes its button along.
    // The daily purchase is separate and stays.
    EXPECT_THAT(Market().WeiTuoList, testing::IsEmpty());
    EXPECT_FALSE(play->Shown("Btn_GuildTask"));
    EXPECT_TRUE(play->Shown("Btn_DailyPurchase"));
}

// A line that the warehouse cannot fill answers a press with why, over itself, but does not look ready.
TEST_F(CommissionTest, OnlyALineThatTheWarehouseCanFillLooksReady) {
    OpenOnWeekday(1);
    const auto task = Market().WeiTuoList.front().second;
    // Ready means the same picture as the window's OK button, so the test names no picture file.
    const auto looksReady = [this](int line) {
        return play->Get<Image>(Format("Line{0}/BtnSend", line)).GetPicture() == play->Get<Image>("btnOK").GetPicture();
    };
    play->Tap("Btn_GuildTask");
    EXPECT_FALSE(looksReady(1));
    play->Tap("Line3/BtnSend");
    // The toast over Line3 must not share any area with its neighbours.
    const Rect toast = play->Get("Txt_Pop").GetInParents<PopUI>()->GetNode().CanvasRect();
    for (const char* other : {"Line2", "Line4"}) {
        EXPECT_TRUE(toast.Within(play->Get(other).CanvasRect()).Empty()) << "why covers " << other;
    }
    HandIn(*task, 0);
    EXPECT_FALSE(looksReady(2));

    const WuPingInfo& need = *task->lstWupinNeed[1];
    AddToWarehouse(need.WuPingID, need.WuPingNumber);
    // The window is closed and opened again so that it shows what the warehouse holds now.
    play->Run("tap btnOK\n tap Btn_GuildTask");
    EXPECT_TRUE(looksReady(2));
    EXPECT_FALSE(looksReady(3));
}

TEST_F(CommissionTest, AGuildTaskComesOnItsWeekdayAndCanBeRefused) {
    OpenOnWeekday(2);
    EXPECT_FALSE(play->Shown("Btn_GuildTask"));

    Market().CurrentDay = 9;
    StartAnotherDay();
    // Starting the same day twice must not add a second button for the task: the count stays at 4
    // and falls to 3 once it is refused.
    StartAnotherDay();
    EXPECT_EQ(MainView::Instance->Event_Cont->ChildCount(), 4u);
    play->Run("tap Btn_GuildTask\n tap btnNo");
    EXPECT_THAT(Market().WeiTuoList, testing::IsEmpty());
    EXPECT_EQ(MainView::Instance->Event_Cont->ChildCount(), 3u);
}

TEST_F(CommissionTest, TheDailyPurchaseKeepsItsProgressAndComesOnceADay) {
    OpenOnWeekday(2);
    play->Tap("Btn_DailyPurchase");
    // Unlike a guild task, the daily purchase cannot be refused.
    EXPECT_FALSE(play->Shown("btnNo"));
    HandIn(*Market().DailyShopEvent, 2);

    Relaunch();
    play->Tap("Btn_DailyPurchase");
    EXPECT_FALSE(play->CanTap("Line3/BtnSend"));
    // Fetched again because the relaunch has loaded the save anew. Line3 was filled before it, so
    // the other three complete the purchase.
    const auto purchase = Market().DailyShopEvent;
    for (const size_t line : {0, 1, 3}) HandIn(*purchase, line);

    Relaunch();
    // Still the same day: a completed purchase must not be offered again after loading.
    EXPECT_FALSE(play->Shown("Btn_DailyPurchase"));
}

}  // namespace
