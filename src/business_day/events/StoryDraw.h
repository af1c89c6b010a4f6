#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/save/Records.h"

// One option of a YingYeBuff.
struct StoryOption {
    int caption = 0, story = 0;    // text ids; 0 for none
    std::string rewardCaption;     // a text id, or empty
    const EntryTableData* reward;  // null when it has none
};

struct DrawnStory {
    int textId = 0;
    size_t position = 0;  // in the list it was drawn from
};

// A weighted draw among "text id&weight" entries.
std::optional<DrawnStory> GetStory(const std::vector<std::string>& entries);
// Draws the story and the reward of each of an event's options.
YingYeBuff GetOutBuff(const EventBiaoData& data);
// `index` counts from 0.
StoryOption OptionOf(const YingYeBuff& buff, size_t index);
