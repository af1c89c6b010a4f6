/*
 * Builds the icon lists of the night and keeps the pick and the grid's occupants. FillRoster
 * rebuilds the roster as a whole, for Genrerate with the full staff and for RefreshList without
 * those placed. New icons come from Genrerate_Item_No_Pool, which files each in the list of its
 * type. A handle goes empty when its icon is destroyed, so whoever destroys roster icons must also
 * sweep Temp_List: DropPick uses its entries unchecked.
 */
#include "night_defence/roster/NightManager.h"

#include <algorithm>

#include "core/resources/LoadedObject.h"
#include "core/save/LocalDataMgr.h"
#include "engine/base/Format.h"
#include "engine/layout/Instantiate.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Toggle.h"
#include "night_defence/screen/NightPanelUI.h"

namespace {

void DestroyIcons(std::vector<Handle<BattleIconItem>>& icons) {
    // The list is emptied before the first icon is destroyed, so it never holds dead entries.
    for (BattleIconItem* icon : std::exchange(icons, {})) {
        if (icon) icon->GetNode().Destroy();
    }
}

}  // namespace

void NightManager::Genrerate(Node& Parent) {
    FillRoster(Market().CurrentHasYuanGongList, Parent);
}

void NightManager::RefreshList(Node& Parent) {
    // This is a copy, so taking out the placed members leaves the saved staff list whole. They are
    // matched by record, not by ID.
    StaffList waiting = Market().CurrentHasYuanGongList;
    for (const auto& [slot, placed] : BattleYuanGong) std::erase(waiting, placed);
    FillRoster(waiting, Parent);
}

void NightManager::FillRoster(const StaffList& staff, Node& parent) {
    // The icons go first, so DropPick then walks an empty list and only resets the pick, the
    // button and the grid.
    DestroyIcons(Temp_List);
    DropPick();
    // One pass for each state of health puts the fit first and keeps the staff's order within both
    // groups. Members who are PaiQianZhong appear in neither.
    for (EM_HealType health : {EM_HealType::good, EM_HealType::hert}) {
        for (const auto& member : staff) {
            if (member->em_healType != health || member->mYongGongStat == YuanGongStat::PaiQianZhong) continue;
            Genrerate_Item_No_Pool(member, parent, BattleIconType::Roster);
        }
    }
}

void NightManager::UpDate_List_Item(int ID) {
    for (BattleIconItem* icon : Temp_List) {
        if (icon && icon->_info->ID == ID) icon->GetNode().Destroy();
    }
    // The sweep waits until the loop is over, because erasing inside it would invalidate the
    // iteration.
    std::erase_if(Temp_List, [](const BattleIconItem* icon) { return !icon; });
}

void NightManager::Genrerate_Lose(Node& parent) {
    DestroyIcons(Battle_Icon_List);
    for (const auto& member : Market().CurrentHasYuanGongList) {
        Genrerate_Item_No_Pool(member, parent, BattleIconType::DefeatList);
    }
}

BattleIconItem& NightManager::Genrerate_Item_No_Pool(std::shared_ptr<YuanGongInfo> info, Node& Parent,
                                                     BattleIconType Type) {
    auto& icon = Instantiate<BattleIconItem>("Prefabs/Item/BattleIcon_Item", Parent);
    // The ID is read before the next line moves the record away.
    icon.GetNode().name = Format("BattleIcon_{0}", info->ID);
    icon.Init(std::move(info), Type);
    switch (Type) {
        case BattleIconType::Roster: Temp_List.emplace_back(&icon); break;
        case BattleIconType::DefeatList: Battle_Icon_List.emplace_back(&icon); break;
        case BattleIconType::NextRun: Battle_Next_List.emplace_back(&icon); break;
    }
    return icon;
}

void NightManager::DropPick() {
    _Info = nullptr;
    IsFound_Role = false;
    for (BattleIconItem* icon : Temp_List) icon->toggle->SetOnQuietly(false);
    NightPanelUI::Instance->Btn_Resume->SetInteractable(false);
    NightPanelUI::Instance->ClearHighlight();
}

void NightManager::lstBatlleItems_Clear() {
    for (BattleItem* defender : Defenders()) LoadedObject::PushObject(defender->GetNode());
    lstBatlleItems.clear();
    // Both containers describe the same grid and are cleared together; a slot left here would keep
    // its member out of RefreshList.
    BattleYuanGong.clear();
}
