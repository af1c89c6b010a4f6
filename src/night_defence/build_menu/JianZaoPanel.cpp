/*
 * Puts a marker on each grid slot that holds a building with an upgrade row when the menu opens,
 * and removes the markers when it closes.
 */
#include "night_defence/build_menu/JianZaoPanel.h"

#include "core/save/LocalDataMgr.h"
#include "engine/layout/Instantiate.h"
#include "night_defence/build_menu/DragItem.h"
#include "night_defence/build_menu/JianZaoManager.h"
#include "night_defence/screen/NightPanelUI.h"

void JianZaoPanel::OnEnable() {
    const auto& buildings = Buildings().JianZhaoDic;
    for (Node* slot : NightPanelUI::Instance->JianZhaoGroup->Children()) {
        // The slot's position among its siblings is its save key, so reordering the slots would
        // move the buildings.
        const auto building = buildings.find(KeyOf(static_cast<int>(slot->SiblingIndex())));
        const auto* row = building == buildings.end() ? nullptr : JianZaoManager::RowOf(building->second.JianZhaoID);
        if (!row) continue;
        Node& marker = Instantiate("Prefabs/Office/TowerBase", *slot);
        marker.Require<DragItem>().SetNameHpInfo(*row);
        markers_.emplace_back(&marker);
    }
}

void JianZaoPanel::OnDisable() {
    // The list is emptied as it is taken, so reopening starts without old handles.
    for (Node* marker : std::exchange(markers_, {})) {
        // A marker may already have been destroyed while the menu was open.
        if (marker) marker->Destroy();
    }
    if (NightPanelUI::Instance) NightPanelUI::Instance->ClearHighlight();
}
