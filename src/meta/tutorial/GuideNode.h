#pragma once

#include "core/save/LocalDataMgr.h"

// The chapters of a first game, as they are numbered in the save.
enum class GuideNode { Intro, Battle, Listing, Dispatch, StaffLevelUp };

inline bool IsDone(GuideNode chapter) {
    return Market().Guide_Node[static_cast<size_t>(chapter)];
}

inline void MarkDone(GuideNode chapter) {
    Market().Guide_Node[static_cast<size_t>(chapter)] = true;
}
