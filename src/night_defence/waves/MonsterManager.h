#pragma once

#include "engine/Singleton.h"
#include "engine/scene/Routine.h"
#include "staff/expeditions/DropManager.h"

class Node;

// Runs the night's three waves, forecasts them, and offers goods for facing them early.
class MonsterManager : public Singleton<MonsterManager> {
public:
    // Works out the forecast for the current day.
    void UpData_MonsertNum();

    // Clears the counters for a new night.
    void Battle_Over();
    // Each spawns its wave, waits for an empty field and hands over to what comes next. They run on the night screen.
    Routine First_Generate();
    Routine Second_Generate();
    Routine Thrie_Generate();
    // One spawn attempt of wave 1, 2 or 3.
    void New_Monster(int type);

    // Draws the early-fight offer and lists it under `Parent`.
    void Have_Produce(Node& Parent);
    // Pays the offer.
    void Add_Produce();

    Haul Produce_Dic;
    int Price_Produce_Num = 0;  // the coins that come with it
    bool Is_Create = false;     // drawn, and not yet taken

    int MaxWave = 0;                                                // monsters tonight
    double Normal_Chance = 0, Elite_Chance = 0, Leader_Chance = 0;  // percent

private:
    struct Counters {
        int& spawned;
        int& inGroup;
        int& level;
    };
    Counters CountersOf(int wave);
    Routine FightWave(int number);
    void Spawn(int wave, bool plainPhase);

    int First_Nun = 0, Second_Num = 0, Third_Num = 0;              // spawned
    int First_Add = 0, Second_Add = 0, Third_Add = 0;              // spawned in the current reinforcement group
    int Fists_Add_Num = 1, Second_Add_Num = 1, Third_Add_Num = 1;  // reinforcement level
};
