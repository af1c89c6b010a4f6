/*
 * Replaces one game with another, in two ways. A reset keeps the scene: it notes the chosen staff,
 * clears the screens, starts a new run, works out again what is kept in memory and reopens the
 * shop under the introduction. An online save instead tears the scene down when it arrives and
 * loads it anew once it is adopted. Failed saves and damage found at the start are also reported
 * from here.
 */
#include "core/flow/GameTotalCtr.h"

#include "business_day/MainManager.h"
#include "business_day/MainView.h"
#include "business_day/YingYe.h"
#include "business_day/shelves/GoldIten.h"
#include "business_day/shelves/ListingManager.h"
#include "business_day/warehouse/StashManager.h"
#include "core/audio/MusicHelper.h"
#include "core/dialogs/TipsManager.h"
#include "core/dialogs/Toasts.h"
#include "core/flow/GamePlay.h"
#include "core/flow/GameUI.h"
#include "core/flow/LoginUI.h"
#include "core/resources/LoadedObject.h"
#include "core/save/LocalDataMgr.h"
#include "core/save/NewRun.h"
#include "core/tables/DataManager.h"
#include "core/tables/Lookups.h"
#include "engine/layout/Binder.h"
#include "engine/layout/SceneLoad.h"
#include "engine/storage/Preferences.h"
#include "meta/tutorial/GuideManager.h"
#include "night_defence/buffs/BuffManager.h"
#include "night_defence/night_end/BattleLoseView.h"
#include "night_defence/pre_battle/MonsterView.h"
#include "night_defence/roster/BattleIconItem.h"
#include "night_defence/roster/NightManager.h"
#include "night_defence/screen/NightPanelUI.h"
#include "night_defence/waves/MonsterManager.h"

namespace {

namespace text {
constexpr int kSaveFailed = 10299;
constexpr int kSaveFailedReadOnly = 10300;
constexpr int kSaveFailedLocked = 10310;
}  // namespace text

int SaveFailure(const Preferences& prefs) {
    // Read-only is asked first, so storage that is both read-only and locked out gives message
    // 10300, not 10310.
    if (prefs.IsReadOnly()) return text::kSaveFailedReadOnly;
    return prefs.WasLockedOut() ? text::kSaveFailedLocked : text::kSaveFailed;
}

StaffList StaffChosenForNextRun() {
    StaffList chosen;
    for (const auto& icon : NightManager::Instance().Battle_Next_List) {
        if (icon) chosen.push_back(icon->_info);
    }
    return chosen;
}

// Nothing of the old game may land in the new: no coin in flight, no customer, no monster.
void ClearScreens() {
    // Taking the list out leaves Gold_List empty at once, so no coin is still listed there after
    // the pool has it back and may hand it out again.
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
    GuideManager::Instance().Dismiss();
}

// What is worked out from the records and then kept in memory.
void RereadRecords() {
    // Has to follow StartNewRun: any earlier, the stock and the monster numbers would be worked
    // out from the old run's records.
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
    // Writes ZhunBeiYingYe to the record and enables the phase button, which stays disabled if the
    // old run ended in StartBattle.
    GameUI::instance->ResetPhase();
    day.Update_Time_Tex();
    day.SetActive(true);
    ListingManager::Instance().Delete_Item();
}

// An online save may arrive on any screen. The whole scene makes way for it, so nothing can keep the old record.
void CloseScene(Node& scene) {
    scene.Destroy();
    SceneSingletons::DropAll();
    TipsManager::Clear();
    MusicHelper::GetInstance().StopMusic();
    // Neither value goes away with the scene, so the battle type and the day's takings are set
    // back by hand.
    Saves().BattleType = BattleType::BattlePlay;
    Data().CurrentDayYingYeCoin = 0;
}

void ReopenScene() {
    SceneLoad::Now("scenes/GameScene");
    // LoginUI::Start reads this flag to skip the title screen, so it must be set before that runs.
    LoginUI::Instance->isLoggedIn = true;
}

}  // namespace

void GameTotalCtr::Bind(Binder& binder) {
    BIND(SaveNotice, ReadOnlyNotice);
}

void GameTotalCtr::Awake() {
    Instance = this;
    StashManager::Instance().DicDataUpDate();
    // The signals outlive a scene that makes way for an online save.
    const Handle<GameTotalCtr> self = this;
    // Each load of the scene adds its own subscribers. Those of a destroyed scene find `self` null
    // and do nothing, so one failed save gives one toast.
    Saves().SaveFailed.Add([self] {
        if (self) ShowToast(TextOf(SaveFailure(Game::Current().Prefs())));
    });
    Saves().OnlineSaveArriving.Add([self] {
        if (self) CloseScene(self->GetNode());
    });
    // Needs no handle, because the root that subscribed is gone by now. Earlier loads leave such
    // subscribers too, but once the reloaded root has set Instance, the others do nothing.
    Saves().OnlineSaveAdopted.Add([] {
        if (!Instance) ReopenScene();
    });
}

void GameTotalCtr::Start() {
    // Before anyone starts a game that would be lost without a word.
    if (Game::Current().Prefs().IsReadOnly()) ReadOnlyNotice->SetActive(true);
    if (Saves().ReportDamage()) SaveNotice->SetActive(true);
}

void GameTotalCtr::GameReset() {
    // Read while the old run is still in place, because the next steps take its screens and
    // records apart.
    const StaffList carried = StaffChosenForNextRun();
    ClearScreens();
    StartNewRun(carried);
    RereadRecords();
    ReopenShop();
    GamePlay::Instance->mFirstUi->SetActive(true);
}
