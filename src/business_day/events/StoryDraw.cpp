#include "business_day/events/StoryDraw.h"

#include <algorithm>

#include "core/tables/DataManager.h"
#include "core/util/Util.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace {

// An option's stories and rewards pair up by position.
StoryOption DrawOption(bool offered, int caption, std::string_view rewardCaption, std::string_view stories,
                       std::string_view rewards) {
    StoryOption option{.offered = offered, .caption = caption};
    if (!rewardCaption.empty()) option.rewardCaption = Util::ParseStringToIntList(rewardCaption, ',').at(0);

    const auto drawn = GetStory(Util::ParseStringToStringList(stories));
    if (!drawn) return option;
    option.story = drawn->textId;
    const std::vector<int> rewardIds = Util::ParseStringToIntList(rewards);
    if (drawn->position < rewardIds.size()) option.reward = Data().EntryTableEntity.Find(rewardIds[drawn->position]);
    return option;
}

}  // namespace

std::optional<DrawnStory> GetStory(const std::vector<std::string>& entries) {
    if (entries.empty() || std::ranges::any_of(entries, &std::string::empty)) return std::nullopt;

    int total = 0;
    for (const std::string& entry : entries) total += Util::ParseStringToIntList(entry, '&').at(1);

    int roll = Random::Range(0, total);
    for (size_t position = 0; position < entries.size() && roll >= 0; ++position) {
        const std::vector<int> idAndWeight = Util::ParseStringToIntList(entries[position], '&');
        roll -= idAndWeight[1];
        if (roll < 0 && idAndWeight[0] != 0) return DrawnStory{idAndWeight[0], position};
    }
    Log::Info("抽取故事失败，检查");
    return std::nullopt;
}

StoryOptions GetOutBuff(const EventBiaoData& data) {
    return {
        DrawOption(data.Desc1 != 0, data.Desc1, data.RewardInfo1, data.Story1, data.Reward1),
        DrawOption(!data.Reward2.empty(), data.Desc2, data.RewardInfo2, data.Story2, data.Reward2),
        DrawOption(!data.Reward3.empty(), data.Desc3, data.RewardInfo3, data.Story3, data.Reward3),
    };
}
