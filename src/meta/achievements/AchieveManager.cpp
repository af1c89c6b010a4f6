/*
 * Decides which ending a run has reached, records it and lists all endings. FindEnding walks the
 * achievement table in sheet order and tests each unrecorded row against the market record.
 * RecordEnding puts the id into that record and into reached_, which TakeReachedEnding hands out
 * once.
 */
#include "meta/achievements/AchieveManager.h"

#include <algorithm>
#include <utility>

#include "core/save/LocalDataMgr.h"
#include "core/tables/DataManager.h"
#include "core/util/Util.h"
#include "engine/base/Numbers.h"
#include "engine/layout/Instantiate.h"
#include "meta/achievements/AchievementsItem.h"

namespace {

constexpr int kFirstStoryEndingDay = 50;

bool IsReached(const AchieveData& ending, const MarKetInfo& market) {
    // Parses the comma-separated condition anew for each number; at() throws if the row has too
    // few.
    const auto condition = [&](size_t index) { return Util::ParseStringToIntList(ending.Condition, ',').at(index); };
    const int day = market.CurrentDay;
    switch (static_cast<AchieveConditionType>(ending.Type)) {
        // Both ends count: a condition of "3,7" holds from day 3 up to and including day 7.
        case AchieveConditionType::DayWindow: return condition(0) <= day && day <= condition(1);
        case AchieveConditionType::StoryPath:
            // With no favoured option the optional is empty and equals no number, so the row is
            // not reached.
            return day >= kFirstStoryEndingDay && FavouredStoryOption(market.dicStoryIntegral) == condition(0);
    }
    return false;
}

}  // namespace

std::optional<int> FavouredStoryOption(const Dictionary<int>& points) {
    const auto best = std::max_element(points.begin(), points.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    // Zero points still make a favourite, but if even the best option is negative there is none.
    if (best == points.end() || best->second < 0) return std::nullopt;
    return ParseNumber<int>(best->first);
}

int FindEnding(std::span<const AchieveData> endings, const MarKetInfo& market) {
    for (const AchieveData& ending : endings) {
        // Recorded endings are passed over, so a later row can win although an earlier one still
        // holds.
        if (!market.AchievementDic.contains(KeyOf(ending.Id)) && IsReached(ending, market)) return ending.Id;
    }
    return 0;
}

int AchieveManager::Is_Appear_Ending() const {
    return FindEnding(Data().mAchieve.Sheet1, Market());
}

void AchieveManager::RecordEnding(int id) {
    // Recording the same id again leaves the existing entry as it is.
    Market().AchievementDic.emplace(KeyOf(id), id);
    reached_ = id;
    Saves().Save_locality_Data();
}

int AchieveManager::TakeReachedEnding() {
    return std::exchange(reached_, 0);
}

void AchieveManager::Genrerate(Node& Parent) const {
    // Without this, each call would append a second set of rows.
    Parent.DestroyChildren();
    for (const AchieveData& ending : Data().mAchieve.Sheet1) {
        Instantiate<AchievementsItem>("Prefabs/Item/AchievementsItem", Parent).Init(ending.Id);
    }
}
