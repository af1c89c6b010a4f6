#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

struct EntryTableData;
struct EventBiaoData;

// One of an event's three options, with its outcome already drawn.
struct StoryOption {
    bool offered = false;
    int caption = 0, rewardCaption = 0, story = 0;  // text ids; 0 for none
    const EntryTableData* reward = nullptr;
};

using StoryOptions = std::array<StoryOption, 3>;

struct DrawnStory {
    int textId = 0;
    size_t position = 0;  // in the list it was drawn from
};

// A weighted draw among "text id&weight" entries.
std::optional<DrawnStory> GetStory(const std::vector<std::string>& entries);
StoryOptions GetOutBuff(const EventBiaoData& data);
