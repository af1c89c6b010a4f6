#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/save/Records.h"

// EventBiaoData::EventType.
enum class DayEventType { GuildTask = 1, SuddenEvent, DailyEvent, StoryEvent, DailyPurchase, DailyPaper };

inline bool IsOfType(const EventBiaoData& event, DayEventType type) {
    return event.EventType == static_cast<int>(type);
}

// In sheet order.
std::vector<const EventBiaoData*> EventsOfType(DayEventType type);
// Null, with an error line, when the table has none.
const EventBiaoData* RandomEvent(DayEventType type);
std::vector<const EventBiaoData*> DailyEventsOf(int day);

// The story's next step, whichever day it falls on: the main line, then the ending that the votes chose (which this
// records in the save), then the last choice. Null when there is none.
const EventBiaoData* NextStoryEvent();
// The option chosen most often; of those tied, the one first chosen latest. Empty without any votes.
std::string WinningVote(const Dictionary<int>& votes);
// The last choice offers the three endings, and lists them in its `Decision`.
bool IsEndingChoice(const EventBiaoData& event);
