#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/Component.h"

class ChoiceYingYeBuff;
class CustomerCtr;
class DailyPaperUp;
class EventYingYePanel;
struct EventBiaoData;

// The business day. Each showing starts one: it schedules the day's events, and lets customers in until nightfall.
class YingYe : public Component {
public:
    static inline Handle<YingYe> instance;

    void Bind(Binder& binder) override;
    void OnEnable() override;
    void Update() override;

    // A passer-by (`bIsActor`) has next to no wish to buy.
    void NewCustomer(bool bIsActor);
    // World positions.
    std::vector<Vec2> GetWayPoints() const;
    // Takes up a shorter customer interval at once, instead of creeping towards it.
    void QuickenTo(float seconds) { TimeAdd = std::min(TimeAdd, seconds); }
    void SendCustomersRunning();
    // Returns everyone to the pool.
    void DismissCustomers();
    // Opens the story-choice window on a sudden, daily or story event.
    void OfferChoice(const EventBiaoData& event);

    bool bIsStoryDay = false;  // today's story choice is still to be made
    const EventBiaoData* StoryData = nullptr;
    std::vector<Handle<CustomerCtr>> customers;  // in the order they came
    Handle<ChoiceYingYeBuff> choiceYingYeBuff;
    Handle<EventYingYePanel> eventYingYePanel;
    Handle<DailyPaperUp> dayPaper;

private:
    void ScheduleEvents();
    Routine FireOnTime(const EventBiaoData* event);

    std::vector<Handle<Node>> WayPoints;
    float TimeLerp = 0, TimeAdd = 0.5f;         // seconds since the last customer, and between two
    float TimeLerpActor = 0, TimeAddActor = 3;  // the same for passers-by
};
