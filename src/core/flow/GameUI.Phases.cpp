/*
 * Runs the phase button as a state machine over the saved mChaoShiType: ZhunBeiYingYe,
 * KaiShiYingYe, DaYang, FangYuDiRen, StartBattle, with ChaiChu leading back to FangYuDiRen.
 * Closing the shop and starting the battle go through a confirmation panel. Each change passes
 * through EnterPhase, which keeps the record, the caption and the button in step, and a new day
 * returns to ZhunBeiYingYe from any phase.
 */
#include "core/flow/GameUI.h"

#include "business_day/MainView.h"
#include "business_day/YingYe.h"
#include "core/audio/MusicHelper.h"
#include "core/dialogs/OKPanel.h"
#include "core/events/ActionCallBack.h"
#include "core/flow/GameTotalCtr.h"
#include "core/save/LocalDataMgr.h"
#include "core/tables/Config.h"
#include "core/tables/DataManager.h"
#include "core/tables/Lookups.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "night_defence/screen/NightPanelUI.h"
#include "staff/day_expeditions/TanSuoBack.h"
#include "staff/office/ZhaoMuPanel.h"

namespace {

namespace text {
constexpr int kConfirmFight = 10225;
constexpr int kConfirmClosing = 10227;
}  // namespace text

// For the last customers to get out.
constexpr float kClosingSeconds = 3;

}  // namespace

// The day changes through the phase button or through the night screen; both end in LocalDataMgr::UpdateDay.
void GameUI::FollowDayChanges() {
    // This signal outlives a scene that makes way for an online save.
    Saves().GoodsCameHome.Add([window = mTansuoBack] {
        if (!window) return;
        window->SetActive(true);
        window->Init(Saves().dicPaiQianWupin);
    });
    ActionCallBack::Instance().UpdateCurrentDay.Add([this] {
        ZhaoMuPanel::MarKetDayChange();
        ResetPhase();
    });
}

// Compares enumerators by number, so the order of ChaoShiType matters: FangYuDiRen and whatever is
// numbered above it count as night.
bool GameUI::PhaseButtonRunsNight() {
    return Market().mChaoShiType >= ChaoShiType::FangYuDiRen;
}

void GameUI::UpdateChaoShiType() {
    // The enumerator's number is the index, so the captions must stand in the order of the enum.
    BtnYingYeStat->SetCaption(Config::ChaoShiTypeList.at(static_cast<size_t>(Market().mChaoShiType)));
}

void GameUI::EnterPhase(ChaoShiType phase) {
    Market().mChaoShiType = phase;
    UpdateChaoShiType();
    // In DaYang the button waits for the timer in CloseShop, and in StartBattle for the next phase
    // to be entered.
    BtnYingYeStat->SetInteractable(phase != ChaoShiType::DaYang && phase != ChaoShiType::StartBattle);
    mNightPanelUI->TeX_MaxNum->GetNode().Parent()->SetActive(phase != ChaoShiType::StartBattle);
}

void GameUI::ResetPhase() {
    EnterPhase(ChaoShiType::ZhunBeiYingYe);
}

void GameUI::MarKetValueChange() {
    using enum ChaoShiType;
    PlayClick();
    switch (Market().mChaoShiType) {
        case ZhunBeiYingYe: return OpenShop();
        case KaiShiYingYe:
            // The work sits in the panel's callback, so the shop stays open until that runs.
            return okPanel->Init([this] { CloseShop(); }, TextOf(text::kConfirmClosing), EM_OKType::kaishiyingye);
        case DaYang: return OpenNight();
        case FangYuDiRen: return okPanel->Init([this] { EnterPhase(StartBattle); }, TextOf(text::kConfirmFight));
        case StartBattle: return UpdateChaoShiType();
        case ChaiChu: return Demolish();
    }
}

void GameUI::OpenShop() {
    if (!Market().Is_Battle) MusicHelper::GetInstance().PlayMusic("超市营业中背景音效", true);
    Data().CurrentDayYingYeCoin = 0;
    EnterPhase(ChaoShiType::KaiShiYingYe);
}

void GameUI::CloseShop() {
    EnterPhase(ChaoShiType::DaYang);
    if (!Market().Is_Battle) mDayPanelUI->BeginNightfall();
    // EnterPhase has just disabled the button; after 3 seconds it can be pressed again, and that
    // press opens the night.
    After(kClosingSeconds, [this] { BtnYingYeStat->SetInteractable(true); });
}

void GameUI::OpenNight() {
    YingYe::instance->DismissCustomers();
    EnterPhase(ChaoShiType::FangYuDiRen);
    mDayPanelUI->Open_Night();
}

void GameUI::Demolish() {
    if (Node* building = mNightPanelUI->SelectObj) {
        // The record is keyed by the place of the building's parent among its siblings, so the key
        // is read while the building still stands.
        Buildings().JianZhaoDic.erase(KeyOf(static_cast<int>(building->Parent()->SiblingIndex())));
        building->Destroy();
    }
    mNightPanelUI->UpdateTaMaxNum();
    // Also reached with nothing selected, so one press always leaves the demolition phase.
    EnterPhase(ChaoShiType::FangYuDiRen);
}

void GameUI::GameReSet() {
    Log::Info("游戏重置");
    GameTotalCtr::Instance->GameReset();
}
