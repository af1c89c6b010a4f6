/*
 * Sums up a lost run and lets the player choose which staff go on to the next one. Each time the
 * screen is shown it rebuilds the offer, clears what the fight left behind and logs the ending.
 * Taps on the staff list arrive through `In_Fill_in`, which reads the tapped member from
 * `NightManager` and fills a place. `Battle_Next_List` there is the shared record of who is
 * chosen, and the confirm button consults it before the run is reset.
 */
#include "night_defence/night_end/BattleLoseView.h"

#include <algorithm>

#include "core/ads/RewardedVideoFlow.h"
#include "core/audio/MusicHelper.h"
#include "core/dialogs/OKPanel.h"
#include "core/flow/GameTotalCtr.h"
#include "core/flow/GameUI.h"
#include "core/save/LocalDataMgr.h"
#include "core/tables/DataManager.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "meta/achievements/AchieveManager.h"
#include "night_defence/night_end/DetailsTipLose.h"
#include "night_defence/night_end/NightEnd.h"
#include "night_defence/roster/NightManager.h"
#include "services/account/NetManager.h"

namespace {

// Serves both as the confirm panel's callback and as the direct way on when somebody has been
// chosen.
void StartNextRun() {
    GameTotalCtr::Instance->GameReset();
}

}  // namespace

void BattleLoseView::Bind(Binder& binder) {
    BIND(Txt_Alive, Txt_Coin, Txt_Cailiao, Content, Btn_List, Ads_Parent, Btn_OK, Btn_Look, Lose_Tip);
}

void BattleLoseView::Awake() {
    Instance = this;
    Ads_Parent->OnClick(this, &BattleLoseView::OnClick_Ads);
    Btn_Look->OnClick(this, &BattleLoseView::OnClick_Look);
    Btn_OK->OnClick(this, &BattleLoseView::OnClick_OK);
}

void BattleLoseView::OnEnable() {
    HoldPause();
    ShowSummary();
    OfferStaff();
    CloseFight();
    MusicHelper::GetInstance().PlayMusic("战斗失败", false);
    Market().DailyShopEvent = nullptr;
    // The tally outlives the fight, so without this the lost night's drops would be paid with the
    // next night that is won.
    BattleDropManager::Instance().Drop_Dic.clear();
    NetManager::Instance->SetAddGameOverLog(AchieveManager::Instance().TakeReachedEnding());
}

void BattleLoseView::ShowSummary() {
    Txt_Alive->SetText(Format("生存天数:{0}天", Market().CurrentDay));
    // The shares kept for the next run, here and in the line below, are only wording. Changing
    // them here changes no amount.
    Txt_Coin->SetText(Format("金币 :{0}     (保留20%到下周目)", Market().MarketCoin));
    Txt_Cailiao->SetText(Format("材料 :{0}     (保留10%到下周目)", Market().MarketCaiLiao));
}

void BattleLoseView::OfferStaff() {
    NightManager& night = NightManager::Instance();
    // The places and the chosen list are emptied together. An entry left in the list would make
    // `In_Fill_in` turn that member away, and would let `OnClick_OK` skip its question.
    for (Node* place : Btn_List) place->DestroyChildren();
    night.Battle_Next_List.clear();
    night._Next_Info = nullptr;
    night.Genrerate_Lose(*Content);
    Ads_Parent->SetActive(true);
    // Nobody is selected yet and `_Next_Info` is null, so the button stays off until a tap.
    // `OnClick_Look` dereferences that pointer without a check.
    Btn_Look->SetInteractable(false);
    Btn_Look->SetCaption("查看详情");
}

void BattleLoseView::In_Fill_in() {
    NightManager& night = NightManager::Instance();
    Btn_Look->SetInteractable(true);
    Btn_Look->SetCaption("查看" + Data().GetYuanGongName(night._Next_Info->Name));
    const auto isTapped = [&](const BattleIconItem* icon) { return icon->_info->ID == night._Next_Info->ID; };
    // The details button has already switched to this member, so tapping someone who is chosen
    // still allows a look but takes no second place.
    if (std::ranges::any_of(night.Battle_Next_List, isTapped)) return;

    // While the video button is shown only the first place counts. Once it is hidden the whole
    // list does, and with every open place filled a further tap adds nobody.
    const size_t openPlaces = Ads_Parent->IsShown() ? 1 : Btn_List.size();
    for (size_t i = 0; i < openPlaces; ++i) {
        if (Btn_List[i]->ChildCount() > 0) continue;
        night.Genrerate_Item_No_Pool(night._Next_Info, *Btn_List[i], BattleIconType::NextRun);
        return;
    }
}

void BattleLoseView::OnClick_Ads() {
    // Hiding the button is all that the reward does, because `In_Fill_in` reads its visibility to
    // tell how many places are open.
    RewardedVideoFlow::Run({.grant = [this] { Ads_Parent->SetActive(false); },
                            .rewardLog = "广告播放完毕，执行增加继承位",
                            .clickSound = Data().bIsNoSDK});
}

void BattleLoseView::OnClick_Look() {
    PlayClick();
    Log::Info("查看角色信息");
    Lose_Tip->SetActive(true);
    Lose_Tip->Init(*NightManager::Instance()._Next_Info);
}

void BattleLoseView::OnClick_OK() {
    PlayClick();
    // Going on without staff needs a confirmation. The early return leaves the reset to the
    // panel's callback.
    if (NightManager::Instance().Battle_Next_List.empty()) {
        GameUI::instance->okPanel->Init(StartNextRun, "是否不带角色进入下周目");
        return;
    }
    StartNextRun();
    Log::Info("点击抗争命运");
}
