#pragma once

#include <memory>

#include "core/save/Records.h"
#include "engine/Singleton.h"

// Who is on which expedition team, and who is being picked for the next trip.
class DispatchManager : public Singleton<DispatchManager> {
public:
    static constexpr int kTeams = 3;  // numbered from 1
    static constexpr size_t kTeamSize = 2;

    // The members of a team that is out. The list is the save's own, so it follows a new run or an adopted online
    // save by itself. After a load its records are copies: match them to the roster by ID.
    StaffList& Go_To_List(int team);

    // Those who could leave now, the best collectors first.
    StaffList Guide_Deploy() const;
    // Picks the two best of them; false, and nobody picked, when there are fewer.
    bool Deploy();
    // The two highest collection values of the whole roster, added up.
    int The_Highest_CollectionEfficiency() const;

    bool IsPicked(const YuanGongInfo& member) const;
    // Does nothing for a member who cannot leave or is picked already, or when the team is full.
    void Pick(const std::shared_ptr<YuanGongInfo>& member);
    void Unpick(const YuanGongInfo& member);

    // Sends `members` off as `team`, starts its countdown and saves.
    void Send(int team, StaffList members, int destination, float travelSeconds);
    // Leaves the team idle and empty.
    void Disband(int team);
    // On the roster's records of the team's members.
    void SetMembersState(int team, YuanGongStat state);

    StaffList Temp_List;  // picked for the team being prepared
    int PaiQian_ID = 1;   // the team that the dispatch and return windows work on

protected:
    void Init() override;
};

int TotalCollection(const StaffList& members);
