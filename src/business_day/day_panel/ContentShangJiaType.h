#pragma once

#include "business_day/day_panel/RecycledGrid.h"

// One goods type on the day panel's stocking tab.
class ContentShangJiaType : public RecycledGrid {
public:
    ContentShangJiaType() : RecycledGrid(4, {-268.5f, -80}) {}

private:
    std::string_view CellPath() const override { return "Prefabs/Office/ShangJiaBtnItem"; }
};
