/*
 * Finds a building's upgrade row by pairing its id with the level kept for that kind of building.
 */
#include "night_defence/build_menu/JianZaoManager.h"

#include "core/save/LocalDataMgr.h"
#include "core/tables/Lookups.h"

// The level is read at the time of the call, so a pointer kept across an upgrade still shows the
// earlier row.
const BuildingUpgradesData* JianZaoManager::RowOf(int buildingId) {
    switch (buildingId) {
        case BuildingId::kArrowTower: return &BuildingRow(buildingId, Buildings().JianTalevel);
        case BuildingId::kCannonTower: return &BuildingRow(buildingId, Buildings().PaoTaLevel);
        case BuildingId::kWall: return &BuildingRow(buildingId, Buildings().WeiQiangLevel);
        default: return nullptr;
    }
}
