#pragma once

#include "engine/Singleton.h"
#include "staff/expeditions/DropManager.h"

class Node;

enum class Payout { Plain = 1, Multiplied };

// Tallies what the night's monsters drop, and pays it when the night is survived.
class BattleDropManager : public Singleton<BattleDropManager> {
public:
    // Makes the draws that the drop row asks for.
    void Monster_Drop(int Monster_ID);
    // One draw into the tally. Only the monsters' groups, 101 to 103, yield anything.
    void Drop_Group_ID(int Gruop);

    // Works out `DropNum`. The level's own reward is part of it, so this must run before the day advances.
    void CountMaterials();
    // Counts the materials, and lists the other goods under `Parent`.
    void Genrerate(Node& Parent);
    // Pays the goods and `DropNum`, and empties the tally.
    void Acquisition_Item(Payout type);

    Haul Drop_Dic;
    int DropNum = 0;  // the night's materials
};
