/*
 * Runs the business day from the moment its node is enabled. OnEnable resets the day's state and
 * starts one routine per event, which waits on the world clock and then queues the choice window.
 * Meanwhile Update lets in shoppers and passers-by on two separate timers until Is_Battle is set.
 * The customers list is shared with CustomerCtr, which erases itself from it at the end of its
 * path.
 */
#include "business_day/YingYe.h"

#include "business_day/MainManager.h"
#include "business_day/MainView.h"
#include "business_day/customers/CustomerCtr.h"
#include "business_day/events/ChoiceYingYeBuff.h"
#include "business_day/events/Commissions.h"
#include "business_day/events/DayEvents.h"
#include "business_day/events/EventYingYePanel.h"
#include "business_day/report/DailyPaperUp.h"
#include "core/dialogs/TipsManager.h"
#include "core/dialogs/WindowQueue.h"
#include "core/resources/LoadedObject.h"
#include "core/save/LocalDataMgr.h"
#include "core/tables/Config.h"
#include "core/tables/DataManager.h"
#include "engine/base/Log.h"
#include "engine/layout/Binder.h"
#include "engine/scene/Clock.h"
#include "night_defence/buffs/BuffManager.h"

namespace {

constexpr int kLeastBuyRatio = 80, kMostBuyRatio = 90;
constexpr int kShortestPasserGap = 4, kLongestPasserGap = 6;

// Sixty steps add up to a hair less than a second.
bool HasElapsed(float seconds, float interval) {
    return seconds + Clock::kStep / 100 >= interval;
}

}  // namespace

void YingYe::Bind(Binder& binder) {
    BIND(choiceYingYeBuff, eventYingYePanel, dayPaper);
    binder.Field(WayPoints, "WayPoint");
    // NextDirection and HasLeft index the path up to point 5 without checking, so a wrong count
    // has to fail here.
    if (WayPoints.size() != kPathPoints) binder.Fail("the customers' path needs six points");
    instance = this;
}

void YingYe::OnEnable() {
    // Only a story due today sets this again; left over from yesterday, it would make the fight
    // button offer the old story.
    bIsStoryDay = false;
    BuffManager::Instance->ClearBuffWhenDayLight();
    BuffManager::Instance->UpdatePaperBuff();
    MainManager::Instance().Delete_Obj_Event();
    if (Market().CurrentDay != 0) ScheduleEvents();
    MainView::Instance->Inspect_Event();
}

void YingYe::ScheduleEvents() {
    if (const auto* sudden = RandomEvent(DayEventType::SuddenEvent)) StartRoutine(FireOnTime(sudden));
    for (const auto* daily : DailyEventsOf(Market().CurrentDay)) StartRoutine(FireOnTime(daily));

    if (const auto* story = NextStoryEvent(); story && story->DayDelay == Market().CurrentDay) {
        bIsStoryDay = true;
        StoryData = story;
        StartRoutine(FireOnTime(story));
    }
    OfferGuildTask();
    OfferDailyPurchase();
}

Routine YingYe::FireOnTime(const EventBiaoData* event) {
    // With a start of 100 and a delay of 30 the event is due at 130. A day enabled again at 131
    // skips it, while one at exactly 130 still fires it.
    const float due = Market().fTodayStartTime + static_cast<float>(event->SecondDayDelay);
    if (due < Market().WorldTiem) co_return;
    while (Market().WorldTiem < due) co_await Seconds(1);
    // Events due together take turns, and none comes over a window that the player has open.
    WindowQueue::Offer(*this, [this, event] {
        // The fight button may have brought the story forward.
        if (IsOfType(*event, DayEventType::StoryEvent) && !bIsStoryDay) return;
        Log::Info("{}", IsOfType(*event, DayEventType::SuddenEvent) ? "获取随机任务" : "获取每日任务");
        OfferChoice(*event);
    });
}

void YingYe::OfferChoice(const EventBiaoData& event) {
    choiceYingYeBuff->SetActive(true);
    choiceYingYeBuff->Init({.ID = event.Id});
}

void YingYe::Update() {
    // Returning before the timers freezes them, so no arrivals pile up during the fight.
    if (Market().Is_Battle) return;

    TimeLerp += Clock::Delta();
    if (HasElapsed(TimeLerp, TimeAdd)) {
        TimeLerp = 0;
        // CustomerNum is a number of seconds, so a larger one means fewer customers. With 5 and a
        // traffic bonus of 25 the floor is 5 / 125 * 100 = 4, and an interval of 4.5 becomes 4.49.
        TimeAdd = NextCustomerInterval(TimeAdd, Market().CustomerNum, BuffManager::Instance->fCustomer);
        NewCustomer(false);
    }

    TimeLerpActor += Clock::Delta();
    if (HasElapsed(TimeLerpActor, TimeAddActor)) {
        TimeLerpActor = 0;
        TimeAddActor = static_cast<float>(DataManager::GetRandom(kShortestPasserGap, kLongestPasserGap));
        NewCustomer(true);
    }
}

void YingYe::NewCustomer(bool bIsActor) {
    TipsManager::Tip(Config::CustomerIn, EM_TipColor::white);
    auto& customer = LoadedObject::GetObject<CustomerCtr>("Prefabs/Customer/Customer", *GetNode().Parent());
    // A ratio of 0 also keeps passers-by from being merchants, but CustomerCtr::setRatio still
    // adds the general buying bonuses to it.
    customer.Init(GetWayPoints(), bIsActor ? 0 : DataManager::GetRandom(kLeastBuyRatio, kMostBuyRatio));
    customers.emplace_back(&customer);
}

std::vector<Vec2> YingYe::GetWayPoints() const {
    std::vector<Vec2> points;
    for (const auto& point : WayPoints) points.push_back(point->WorldPosition());
    return points;
}

void YingYe::SendCustomersRunning() {
    for (const auto& customer : customers) customer->Run();
}

void YingYe::DismissCustomers() {
    // The list is emptied before the loop starts, so a change to customers while nodes return to
    // the pool cannot upset the iteration.
    for (const auto& customer : std::exchange(customers, {})) LoadedObject::PushObject(customer->GetNode());
}
