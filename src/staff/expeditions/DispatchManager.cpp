/*
 * Keeps the picks for the next trip in Temp_List and the teams that are out in the save's own
 * lists. A trip starts with Pick or Deploy filling Temp_List, goes out through Send and ends with
 * Disband. Member states are written to the roster's records, found by ID, because a team list may
 * hold copies.
 */
#include "staff/expeditions/DispatchManager.h"

#include <algorithm>
#include <array>

#include "business_day/MainView.h"
#include "core/save/LocalDataMgr.h"
#include "core/save/Roster.h"

namespace {

// The one test of who may go, shared by Guide_Deploy and Pick: neither away nor unhealthy.
bool CanLeave(const YuanGongInfo& member) {
    return member.mYongGongStat != YuanGongStat::PaiQianZhong && member.em_healType == EM_HealType::good;
}

StaffList BestCollectorsFirst(StaffList staff) {
    // The sort is stable, so members with equal values keep their roster order. It works on a copy
    // and leaves the roster as it was.
    std::ranges::stable_sort(staff, std::greater{}, [](const auto& member) { return member->CollectionEfficiency; });
    return staff;
}

}  // namespace

int TotalCollection(const StaffList& members) {
    int total = 0;
    for (const auto& member : members) total += member->CollectionEfficiency;
    return total;
}

void DispatchManager::Init() {
    for (int team = 1; team <= kTeams; ++team) {
        if (!Market().Is_PaiQian_Go_to[team]) Go_To_List(team).clear();
    }
}

StaffList& DispatchManager::Go_To_List(int team) {
    const std::array lists{&Market().Go_To_List_One, &Market().Go_To_List_Two, &Market().Go_To_List_Three};
    // Team 1 is entry 0. A number outside 1 to 3 throws here.
    return *lists.at(team - 1);
}

StaffList DispatchManager::Guide_Deploy() const {
    StaffList staff = Market().CurrentHasYuanGongList;
    std::erase_if(staff, [](const auto& member) { return !CanLeave(*member); });
    return BestCollectorsFirst(std::move(staff));
}

bool DispatchManager::Deploy() {
    Temp_List = Guide_Deploy();
    const bool enough = Temp_List.size() >= kTeamSize;
    // Earlier picks are replaced either way: by the best two, or by nobody.
    Temp_List.resize(enough ? kTeamSize : 0);
    return enough;
}

int DispatchManager::The_Highest_CollectionEfficiency() const {
    StaffList best = BestCollectorsFirst(Market().CurrentHasYuanGongList);
    // Without the minimum, a roster of one would grow by a null entry, which TotalCollection would
    // dereference.
    best.resize(std::min(best.size(), kTeamSize));
    return TotalCollection(best);
}

bool DispatchManager::IsPicked(const YuanGongInfo& member) const {
    return std::ranges::any_of(Temp_List, [&](const auto& picked) { return picked->ID == member.ID; });
}

void DispatchManager::Pick(const std::shared_ptr<YuanGongInfo>& member) {
    if (CanLeave(*member) && !IsPicked(*member) && Temp_List.size() < kTeamSize) Temp_List.push_back(member);
}

void DispatchManager::Unpick(const YuanGongInfo& member) {
    std::erase_if(Temp_List, [id = member.ID](const auto& picked) { return picked->ID == id; });
}

void DispatchManager::SetMembersState(int team, YuanGongStat state) {
    for (const auto& entry : Go_To_List(team)) {
        // A member no longer on the roster is skipped.
        if (const auto member = FindStaff(entry->ID)) member->mYongGongStat = state;
    }
}

void DispatchManager::Send(int team, StaffList members, int destination, float travelSeconds) {
    Go_To_List(team) = std::move(members);
    // Reads the team's list, so the list has to be stored first.
    SetMembersState(team, YuanGongStat::PaiQianZhong);
    Market().Go_To_Type[team] = destination;
    Market().PaiQian_Time[team] = travelSeconds;
    Market().Is_PaiQian_Go_to[team] = true;
    MainView::Instance->Star_PaiQian01(team);
    Saves().Save_locality_Data();
}

void DispatchManager::Disband(int team) {
    Go_To_List(team).clear();
    Market().Is_PaiQian_Go_to[team] = false;
    Market().Is_PaiQqian_Come_Back[team] = false;
}
