#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <tsl/ordered_map.h>

#include "core/util/WeightedDraw.h"
#include "engine/Singleton.h"

class Node;
struct WuPingInfo;

// Item id to count, in the order first drawn.
using Haul = tsl::ordered_map<int, int>;

// How many draws a collecting strength is worth. It levels off, so a strong team never empties the map.
int DrawCount(float strength);
// A strength with the video's harvest bonus, while that is active.
float WithHarvestBonus(float strength);
// A haul as display stacks, lowest grade first. Materials are not carried home.
std::vector<std::shared_ptr<WuPingInfo>> StacksByGrade(const Haul& haul);

// Draws what an expedition finds at its destination.
class DropManager : public Singleton<DropManager> {
public:
    static constexpr int kDestinations = 4;  // 1 food, 2 medicine, 3 armour, 4 equipment

    // Loads the weights of a destination's goods and empties `Drop_Dic`.
    void AddWeight(int type);
    // One item id by those weights; none when there are no weights.
    std::optional<int> GetRanId() const;

    // The draw count of a team, from its members and every bonus.
    int GetHarvest_Number(int team);
    // Fills `Drop_Dic` with `Number` + 1 draws from a destination.
    void Compute_Weight(int type, int Number);
    // Credits `Drop_Dic` to the warehouse, and lists it under `Parent` and in the tip log.
    void Genrerate(Node& Parent);

    Haul Drop_Dic;
    int Type = 0;              // the destination chosen in the dispatch window
    float Harvest_Number = 0;  // the strength of the team that last returned

private:
    void Prize_Draw();

    std::vector<Weighted> weightDict;
};
