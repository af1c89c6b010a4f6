#pragma once

#include "core/save/Records.h"
#include "engine/Singleton.h"

// The building picked in the build menu. Staff man the grid now, so nothing is built from the pick.
class JianZaoManager : public Singleton<JianZaoManager> {
public:
    // The row of a tower's or the wall's present level; null for any other building.
    static const BuildingUpgradesData* RowOf(int buildingId);

    void CurrentJianZaoItem() { mBuildingUpgradesData = RowOf(Current_Select_ItemID); }

    int Current_Select_ItemID = 0;
    bool Is_Cureent = false;
    const BuildingUpgradesData* mBuildingUpgradesData = nullptr;
    JianZhuInfo jianZhuInfo;
};
