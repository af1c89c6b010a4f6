#pragma once

#include <memory>
#include <vector>

#include "engine/Singleton.h"

struct YuanGongInfo;

// Who is on which expedition team, and who is being picked for the next trip.
class DispatchManager : public Singleton<DispatchManager> {
public:
    using Members = std::vector<std::shared_ptr<YuanGongInfo>>;

    static constexpr int kTeams = 3;  // numbered from 1
    static constexpr size_t kTeamSize = 2;

    // The members of a team that is out. The list is the save's own, so it follows a new run or an adopted online
    // save by itself. After a load its records are copies: match them to the roster by ID.
    Members& Go_To_List(int team);

    // Those who could leave now, the best collectors first.
    Members Guide_Deploy() const;
    // Picks the two best of them; false, and nobody picked, when there are fewer.
    bool Deploy();
    // The two highest collection values of the whole roster, added up.
    int The_Highest_CollectionEfficiency() const;

    bool IsPicked(const YuanGongInfo& member) const;
    // Does nothing for a member who cannot leave or is picked already, or when the team is full.
    void Pick(const std::shared_ptr<YuanGongInfo>& member);
    void Unpick(const YuanGongInfo& member);

    // Sends `members` off as `team`, starts its countdown and saves.
    void Send(int team, Members members, int destination, float travelSeconds);

    Members Temp_List;   // picked for the team being prepared
    int PaiQian_ID = 1;  // the team that the dispatch and return windows work on

protected:
    void Init() override;
};

int TotalCollection(const DispatchManager::Members& members);
