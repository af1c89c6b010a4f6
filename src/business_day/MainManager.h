#pragma once

#include <memory>
#include <vector>

#include "core/tables/Constants.h"
#include "engine/Singleton.h"
#include "engine/scene/Handle.h"

class GoldIten;
class Node;
enum class EventButtonType;
struct WeiTuo;

// What the day screen's parts share: the prestige tally, the coins in flight and the event buttons. None of it is
// saved.
class MainManager : public Singleton<MainManager> {
public:
    // The tally fills from one booking report to the next.
    float Temp_Day_Number = 0;
    float Monstrer_Death = 0;  // kills; they join the tally when it is booked
    // What the last booking added, for the report to show.
    float Booked_Prestige = 0;
    int Booked_Coins = 0;

    // Adds the value of the constant.
    void Prestige_Add(const ConstantRun<float>& constant);
    void Set_Temp_Day(float Number);
    // A kill of monster class 1, 2 or 3.
    void Monster_Prestige(int type);
    // The warehouse has gained item `ID`.
    void Dorp_Persting_Add(int ID);
    void Occupation_Persting_Add();
    void Coid_CaiLiao_Persting_Add();
    void Delteal_Data();

    std::vector<Handle<GoldIten>> Gold_List;

    // Sends a coin worth `Number` from a shelf to the coin counter. The coins are the player's already.
    void Drop_Gold_Coin(int Number, const Node& TransPrent);
    // What the coins still in the air carry: the counter has yet to show it.
    int CoinsInFlight() const;
    // Ends every flight at the counter.
    void LandCoins();

    Handle<Node> This_Btn;  // the event button pressed last

    void Gener_Btn_Event(EventButtonType type, std::shared_ptr<WeiTuo> weituo, Node& TransPrent);
    // Frees every event button but the daily report's and the rank list's.
    void Delete_Obj_Event();
};
