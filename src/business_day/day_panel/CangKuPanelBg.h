#pragma once

#include "business_day/day_panel/RecycledGrid.h"

// One goods type on the day panel's warehouse tab.
class CangKuPanelBg : public RecycledGrid {
public:
    CangKuPanelBg() : RecycledGrid(6, {-258.5f, -91.5f}) {}

private:
    std::string_view CellPath() const override { return "Prefabs/Office/CangKuCell"; }
};
