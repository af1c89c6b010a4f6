#pragma once

#include <memory>

#include "core/save/Records.h"

// The employed member made from a recruit row, or null.
std::shared_ptr<YuanGongInfo> FindStaff(int recruitId);

ZhaoPingInfo& NoticeOf(RecruitType type);
