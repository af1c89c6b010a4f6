#pragma once

#include <optional>
#include <span>

#include "core/save/Records.h"
#include "engine/Singleton.h"

class Node;
struct MarKetInfo;

enum class AchieveConditionType { DayWindow = 1, StoryPath };

// The story option with the most points; on a tie, the first.
std::optional<int> FavouredStoryOption(const Dictionary<int>& points);
// The first of `endings` that a fall now would reach and that is not recorded yet; 0 for none.
int FindEnding(std::span<const AchieveData> endings, const MarKetInfo& market);

// The endings of the game, which are also its achievements.
class AchieveManager : public Singleton<AchieveManager> {
public:
    // The id of the ending that a fall now would reach; 0 for none.
    int Is_Appear_Ending() const;
    // For good: the run reset keeps it, and every new run is paid its reward.
    void RecordEnding(int id);
    // The ending recorded since the last call, or 0.
    int TakeReachedEnding();

    // One row for every ending, reached or not.
    void Genrerate(Node& Parent) const;

private:
    int reached_ = 0;
};
