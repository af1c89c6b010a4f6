/*
 * Turns an event row into a record with a story and a reward drawn for each of its three options,
 * and reads single options back out of it. GetStory makes the weighted draw, and the position it
 * returns picks the reward that belongs to the story.
 */
#include "business_day/events/StoryDraw.h"

#include <algorithm>

#include "core/tables/DataManager.h"
#include "core/tables/Lookups.h"
#include "core/util/Util.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace {

// An option's stories and rewards pair up by position.
void DrawOutcome(std::string_view stories, std::string_view rewards, int& story, EntryTableData& reward) {
    const auto drawn = GetStory(Util::ParseStringToStringList(stories));
    // A failed draw leaves story and reward as the caller passed them in.
    if (!drawn) return;
    story = drawn->textId;
    const std::vector<int> rewardIds = Util::ParseStringToIntList(rewards);
    // The reward list may be shorter than the story list; a story beyond its end simply has no
    // reward.
    if (drawn->position >= rewardIds.size()) return;
    if (const auto* row = Data().EntryTableEntity.Find(rewardIds[drawn->position])) reward = *row;
}

}  // namespace

std::optional<DrawnStory> GetStory(const std::vector<std::string>& entries) {
    // One empty entry is enough to cancel the whole draw.
    if (entries.empty() || std::ranges::any_of(entries, &std::string::empty)) return std::nullopt;

    int total = 0;
    for (const std::string& entry : entries) total += Util::ParseStringToIntList(entry, '&').at(1);

    int roll = Random::Range(0, total);
    for (size_t position = 0; position < entries.size() && roll >= 0; ++position) {
        const std::vector<int> idAndWeight = Util::ParseStringToIntList(entries[position], '&');
        // Entries "101&30" and "102&70" with a roll of 45: the first leaves 15, the second -55, so
        // 102 is drawn at position 1.
        roll -= idAndWeight[1];
        // If the entry that takes the roll below zero has id 0, the loop ends and nothing is
        // drawn.
        if (roll < 0 && idAndWeight[0] != 0) return DrawnStory{idAndWeight[0], position};
    }
    Log::Info("抽取故事失败，检查");
    return std::nullopt;
}

YingYeBuff GetOutBuff(const EventBiaoData& data) {
    YingYeBuff buff{
        .Id = data.Id,
        .Desc1 = data.Desc1,
        .Desc2 = data.Desc2,
        .Desc3 = data.Desc3,
        .Info = TextOf(data.TargetInfo),
        .TargetName = TextOf(data.TargetName),
        .RewardInfo1 = data.RewardInfo1,
        .RewardInfo2 = data.RewardInfo2,
        .RewardInfo3 = data.RewardInfo3,
    };
    DrawOutcome(data.Story1, data.Reward1, buff.story1, buff.Reward1);
    DrawOutcome(data.Story2, data.Reward2, buff.story2, buff.Reward2);
    DrawOutcome(data.Story3, data.Reward3, buff.story3, buff.Reward3);
    return buff;
}

StoryOption OptionOf(const YingYeBuff& buff, size_t index) {
    // The reward pointer leads into the buff itself, so a StoryOption must not outlive the buff it
    // came from.
    const auto ifAny = [](const EntryTableData& reward) { return reward.ID == 0 ? nullptr : &reward; };
    switch (index) {
        case 0: return {buff.Desc1, buff.story1, buff.RewardInfo1, ifAny(buff.Reward1)};
        case 1: return {buff.Desc2, buff.story2, buff.RewardInfo2, ifAny(buff.Reward2)};
        default: return {buff.Desc3, buff.story3, buff.RewardInfo3, ifAny(buff.Reward3)};
    }
}
