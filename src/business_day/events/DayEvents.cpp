/*
 * Finds rows of the event table by type, at random, by day or by story progress. For the story,
 * the saved storyIndex is the only position kept: rows without a Decision form the main line, the
 * index just past them leads to the ending that the votes chose, and other values lead to the last
 * choice until it has been answered.
 */
#include "business_day/events/DayEvents.h"

#include <algorithm>

#include "core/save/LocalDataMgr.h"
#include "core/tables/DataManager.h"
#include "core/util/Util.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"

namespace {

constexpr size_t kEndings = 3;
constexpr size_t kEarlyDailyEvents = 2, kDailyEvents = 3;
constexpr int kLastEarlyDay = 2;

const EventBiaoData* DecideEnding() {
    const std::string vote = WinningVote(Market().dicStoryIntegral);
    const auto ending = ParseNumber<int>(vote);
    // A vote that is no number leaves nEndNum as it was; otherwise it is recorded even if no row
    // matches below.
    if (!ending) return nullptr;
    Market().nEndNum = *ending;
    return Data().mEventBiao.First([&](const auto& row) { return Split(row.Decision, ',').front() == vote; });
}

// The story has no step after the last choice, so a relaunch on its day would come upon it again.
const EventBiaoData* LastChoiceIfUnanswered() {
    const auto* last =
        Data().mEventBiao.First([](const auto& row) { return Split(row.Decision, ',').size() == kEndings; });
    // A StoryBuff that carries the row's Id marks the choice as answered.
    return last && std::ranges::count(Market().lstStoryBuffs, last->Id, &StoryBuff::id) == 0 ? last : nullptr;
}

}  // namespace

std::vector<const EventBiaoData*> EventsOfType(DayEventType type) {
    return Data().mEventBiao.Where([type](const auto& row) { return IsOfType(row, type); });
}

const EventBiaoData* RandomEvent(DayEventType type) {
    const auto events = EventsOfType(type);
    if (events.empty()) {
        Log::Error("CHECK!");
        return nullptr;
    }
    return events[DataManager::GetRandom(0, static_cast<int>(events.size()) - 1)];
}

std::vector<const EventBiaoData*> DailyEventsOf(int day) {
    auto events = EventsOfType(DayEventType::DailyEvent);
    // The minimum matters: resizing a shorter list upwards would fill it with null pointers.
    events.resize(std::min(events.size(), day > kLastEarlyDay ? kDailyEvents : kEarlyDailyEvents));
    return events;
}

const EventBiaoData* NextStoryEvent() {
    auto mainLine = EventsOfType(DayEventType::StoryEvent);
    std::erase_if(mainLine, [](const auto* row) { return !row->Decision.empty(); });

    const auto step = static_cast<size_t>(Market().storyIndex);
    // With five main-line rows, indices 0 to 4 give a row, 5 the ending, and 6 or more the last
    // choice.
    if (step < mainLine.size()) return mainLine[step];
    return step == mainLine.size() ? DecideEnding() : LastChoiceIfUnanswered();
}

std::string WinningVote(const Dictionary<int>& votes) {
    const std::pair<std::string, int>* best = nullptr;
    for (const auto& vote : votes) {
        // The >= lets a later entry replace an equal one: counts of 2, 2 and 1 pick the second.
        if (!best || vote.second >= best->second) best = &vote;
    }
    return best ? best->first : "";
}

bool IsEndingChoice(const EventBiaoData& event) {
    return IsOfType(event, DayEventType::StoryEvent) && Util::ParseStringToIntList(event.Decision).size() == kEndings;
}
