#include "core/flow/GameTotalCtr.h"

#include "business_day/MainManager.h"
#include "business_day/MainView.h"
#include "business_day/shelves/GoldIten.h"
#include "business_day/shelves/ListingManager.h"
#include "business_day/warehouse/StashManager.h"
#include "core/dialogs/TipsManager.h"
#include "core/dialogs/Toasts.h"
#include "core/flow/GameUI.h"
#include "core/flow/GamePlay.h"
#include "core/flow/WorldTimeManager.h"
#include "business_day/YingYe.h"
#include "night_defence/buffs/BuffManager.h"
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

// Nothing of the old game may land in the new: no coin in flight, no customer, no monster.
void ClearScreens() {
    for (const auto& coin : std::exchange(MainManager::Instance().Gold_List, {})) {
        if (coin) LoadedObject::PushObject(coin->GetNode());
    }
    if (YingYe::instance) YingYe::instance->DismissCustomers();
    if (BattleLoseView::Instance) BattleLoseView::Instance->SetActive(false);
    const GameUI& game = *GameUI::instance;
    game.mNightPanelUI->ClearField();
    game.mNightPanelUI->SetActive(false);
    game.mDayPanelUI->SetActive(false);
    TipsManager::Clear();
}

// What is worked out from the records and then kept in memory.
void RereadRecords() {
    StashManager::Instance().DicDataUpDate();
    MonsterManager::Instance().UpData_MonsertNum();
    BuffManager& buffs = *BuffManager::Instance;
    buffs.ClearBuffWhenStart();
    buffs.ClearBuffWhenDayLight();
    buffs.UpdateStoryBuff();
    buffs.UpdatePaperBuff();
}

void ReopenShop() {
    MainView& day = *GameUI::instance->mDayPanelUI;
    if (MonsterView::Instance) MonsterView::Instance->Init();
    day.Update_Time_Tex();
    if (Market().Is_Battle) WorldTimeManager::Instance->Stop_Time_Date();
    day.SetActive(true);
    ListingManager::Instance().Delete_Item();
}

// The login does not wait for the server, so the screens may already show the record that has just been replaced.
void ShowAdoptedSave() {
    RereadRecords();
    const GamePlay& router = *GamePlay::Instance;
    router.mFirstUi->SetActive(false);
    router.mGuideUi->SetActive(false);
    if (GameUI::instance->IsShown()) {
        ClearScreens();
        GameUI::instance->Inspect_Time_YuanGon_Countdown();
        ReopenShop();
    }
    GamePlay::Instance->Next_Start();
}

}  // namespace

void GameTotalCtr::Bind(Binder& binder) {
    BIND(SaveNotice);
}

void GameTotalCtr::Awake() {
    Instance = this;
    StashManager::Instance().DicDataUpDate();
    Saves().OnlineSaveAdopted.Add(ShowAdoptedSave);
    Saves().SaveFailed.Add([] { ShowToast("存档失败，请检查存储空间。稍后会自动重试"); });
}

void GameTotalCtr::Start() {
    if (Saves().ReportDamage()) SaveNotice->SetActive(true);
}

void GameTotalCtr::GameReset() {
    const StaffList carried = StaffChosenForNextRun();
    ClearScreens();
    StartNewRun(carried);
    RereadRecords();
    ReopenShop();
}
