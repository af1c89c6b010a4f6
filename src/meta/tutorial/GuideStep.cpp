/*
 * Finds the live control that a row of the guide table is about. TargetOf asks ControlOf, which
 * switches on the row's type and looks through the night roster, the grid, the day view or the
 * staff window as they stand at that moment, and then drops a control that is not shown. Null
 * therefore covers a story page, a state that offers nothing and a hidden control alike. No result
 * is kept, so a caller that wants the present state has to ask again.
 */
#include "meta/tutorial/GuideStep.h"

#include <limits>

#include <glm/geometric.hpp>

#include "business_day/MainView.h"
#include "business_day/shelves/HuoJIaItem.h"
#include "business_day/shelves/ListingItem.h"
#include "business_day/shelves/ListingManager.h"
#include "business_day/shelves/ListingView.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "meta/tutorial/GuideManager.h"
#include "night_defence/defenders/JianZaoButton.h"
#include "night_defence/roster/NightManager.h"
#include "night_defence/screen/NightPanelUI.h"
#include "staff/card/YuanGongManagItem.h"
#include "staff/expeditions/DispatchView.h"
#include "staff/roster/StaffManagement.h"

namespace {

bool GridHasRoom() {
    // Reaching the limit already means full: with a limit of 5, four placed leave room and five do
    // not.
    return std::ssize(NightManager::Instance().BattleYuanGong) < NightPanelUI::DefenderLimit();
}

Component* RosterIcon(EM_AtkType kind) {
    for (BattleIconItem* icon : NightManager::Instance().Temp_List) {
        // The kind alone is not enough: a member whose em_healType is not good is passed over, and
        // the first match in list order wins.
        if (icon->_info->atkType == kind && icon->_info->em_healType == EM_HealType::good) return icon;
    }
    return nullptr;
}

JianZaoButton& Slot(int index) {
    return NightPanelUI::Instance->JianZhaoGroup->Child(index).Require<JianZaoButton>();
}

// The player may have filled the slot between two pages.
Component* FreeSlotNear(int index) {
    const Vec2 wanted = Slot(index).GetNode().LocalPosition();
    JianZaoButton* nearest = nullptr;
    float least = std::numeric_limits<float>::max();
    for (JianZaoButton* slot : NightPanelUI::Instance->JianZhaoGroup->GetAll<JianZaoButton>()) {
        const float distance = glm::distance(slot->GetNode().LocalPosition(), wanted);
        // The wanted slot lies at distance 0, so it wins whenever it is free. On a tie the earlier
        // slot stays, and with every slot occupied the result is null.
        if (slot->Occupied() || distance >= least) continue;
        nearest = slot;
        least = distance;
    }
    return nearest;
}

Component* ThirdShelf() {
    auto& shelf = MainView::Instance->ItemPanel->At<HuoJIaItem>("BtnHuoJia3");
    return shelf.GetIs_Unlock() ? &shelf : nullptr;
}

Component* FirstGoods() {
    const auto& tiles = ListingManager::Instance().ItmeList;
    return tiles.empty() ? nullptr : tiles.front().Get();
}

Component* FirstGuardCard() {
    for (YuanGongManagItem* card : StaffWindow().lstStaffs) {
        if (card->info->atkType == EM_AtkType::dao) return card;
    }
    return nullptr;
}

Component* ControlOf(const GuideData& step) {
    using enum GuideStepType;
    // Dereferenced before the switch, so the main view must exist even when a night step is asked
    // about.
    const MainView& day = *MainView::Instance;
    switch (TypeOf(step)) {
        case Story: return nullptr;
        case PickArcher:
        case PickThrower:
        case PickShieldGuard: return GridHasRoom() ? RosterIcon(KindToPick(step)) : nullptr;
        // Needs a picked member still waiting in GuideManager as well as room on the grid. Number
        // is the slot's child index.
        case PlaceOnSlot: return GuideManager::Instance().info && GridHasRoom() ? FreeSlotNear(step.Number) : nullptr;
        // Takes the slot exactly as numbered, whether occupied or not, unlike the placing step.
        case MoraleFly: return &Slot(step.Number);
        case PointShelf: return ThirdShelf();
        case PickGoods: return FirstGoods();
        case ConfirmListing: return day.ListingView->Require<ListingView>().Btn_OK;
        case OpenTeam: return day.Btn_PaiQian01;
        case AutoDeploy: return DispatchView::Instance->Btn_Deploy;
        case DispatchGo: return DispatchView::Instance->Btn_Go;
        case OpenStaff: return day.Btn_GuanLi;
        case PickStaff: return FirstGuardCard();
        case LevelUp: return StaffWindow().btnLevelUp;
    }
    return nullptr;
}

}  // namespace

// The pick steps stand in the order of the attack kinds.
EM_AtkType KindToPick(const GuideData& step) {
    // PickArcher is 2, so types 2, 3 and 4 give kinds 1, 2 and 3. Only meaningful for a row that
    // passes IsPickStep.
    return static_cast<EM_AtkType>(step.Type - static_cast<int>(GuideStepType::PickArcher) + 1);
}

StaffManagement& StaffWindow() {
    return MainView::Instance->StaffManagement->Require<StaffManagement>();
}

Node* TargetOf(const GuideData& step) {
    const Component* control = ControlOf(step);
    return control && control->IsShown() ? &control->GetNode() : nullptr;
}
