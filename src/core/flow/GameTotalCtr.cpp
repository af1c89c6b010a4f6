#include "core/flow/GameTotalCtr.h"

#include "business_day/MainManager.h"
#include "business_day/MainView.h"
#include "business_day/shelves/GoldIten.h"
#include "business_day/shelves/ListingManager.h"
#include "business_day/warehouse/StashManager.h"
#include "core/dialogs/TipsManager.h"
#include "core/dialogs/Toasts.h"
#include "core/flow/GameUI.h"
#include "core/resources/LoadedObject.h"
#include "core/save/LocalDataMgr.h"
#include "core/save/NewRun.h"
#include "engine/layout/Binder.h"
#include "night_defence/night_end/BattleLoseView.h"
#include "night_defence/pre_battle/MonsterView.h"
#include "night_defence/roster/BattleIconItem.h"
#include "night_defence/roster/NightManager.h"
#include "night_defence/screen/NightPanelUI.h"
#include "night_defence/waves/MonsterManager.h"

namespace {

StaffList StaffChosenForNextRun() {
    StaffList chosen;
    for (const auto& icon : NightManager::Instance().Battle_Next_List) {
        if (icon) chosen.push_back(icon->_info);
    }
    return chosen;
}

// Before the records change, so that nothing of the old game lands in the new.
void ClearScreens() {
    for (const auto& coin : std::exchange(MainManager::Instance().Gold_List, {})) {
        if (coin) LoadedObject::PushObject(coin->GetNode());
    }
    NightPanelUI& night = *GameUI::instance->mNightPanelUI;
    night.ClearField();
    night.SetActive(false);
    if (BattleLoseView::Instance) BattleLoseView::Instance->SetActive(false);
    TipsManager::Clear();
}

void ShowNewRun() {
    StashManager::Instance().DicDataUpDate();
    MonsterManager::Instance().UpData_MonsertNum();
    if (MonsterView::Instance) MonsterView::Instance->Init();

    MainView& day = *GameUI::instance->mDayPanelUI;
    day.SetActive(true);
    day.Update_Time_Tex();
    ListingManager::Instance().Delete_Item();
}

}  // namespace

void GameTotalCtr::Bind(Binder& binder) {
    BIND(SaveNotice);
    binder.Optional(BulletPrefabs, "BulletPrefabs");
}

void GameTotalCtr::Awake() {
    Instance = this;
    StashManager::Instance().DicDataUpDate();
    Saves().BalancesChanged.Add([] {
        if (MainView::Instance) MainView::Instance->UpDate_TexNum();
    });
    Saves().SaveFailed.Add([] { ShowToast("存档失败，请检查存储空间。稍后会自动重试"); });
}

void GameTotalCtr::Start() {
    if (Saves().ReportDamage()) SaveNotice->SetActive(true);
}

void GameTotalCtr::GameReset() {
    const StaffList carried = StaffChosenForNextRun();
    ClearScreens();
    StartNewRun(carried);
    ShowNewRun();
}
