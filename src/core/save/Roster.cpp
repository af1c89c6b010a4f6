/*
 * Finds employed staff and recruitment notices in the main record; both results refer to the live
 * data, so changes made through them are saved.
 */
#include "core/save/Roster.h"

#include <algorithm>

#include "core/save/LocalDataMgr.h"

std::shared_ptr<YuanGongInfo> FindStaff(int recruitId) {
    const StaffList& staff = Market().CurrentHasYuanGongList;
    const auto found = std::ranges::find(staff, recruitId, &YuanGongInfo::ID);
    return found == staff.end() ? nullptr : *found;
}

ZhaoPingInfo& NoticeOf(RecruitType type) {
    // A type without a notice gets a default one here.
    return Market().mFaBuTypeList[KeyOf(static_cast<int>(type))];
}
