/*
 * Plans one trip and sends it off. The choice is not kept here: the destination is DropManager's
 * Type and the members are DispatchManager's Temp_List, which the member picker edits as well.
 * OnClick_Go checks them and passes both to Send. In_Fill_On redraws the slots and the strength,
 * and has to follow any change to the picks. Open_RessionView handles the other end of a trip by
 * swapping this window for the return window.
 */
#include "staff/expeditions/DispatchView.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/ads/RewardedVideoFlow.h"
#include "core/audio/MusicHelper.h"
#include "core/dialogs/Toasts.h"
#include "core/save/LocalDataMgr.h"
#include "core/tables/Constants.h"
#include "core/tables/DataManager.h"
#include "core/tables/Lookups.h"
#include "core/util/Time.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "staff/card/YuanGongManagItem.h"
#include "staff/expeditions/Destinations.h"
#include "staff/expeditions/DispatchManager.h"
#include "staff/expeditions/DropManager.h"
#include "staff/expeditions/RegressionView.h"

namespace {

namespace text {
constexpr int kTooFewIdleStaff = 10250;
constexpr int kWatchForBonus = 10297;
}  // namespace text

constexpr std::array kDestinationLogs{"Destoratives", "Qutfit", "Equipment"};  // from the second on

}  // namespace

void DispatchView::Bind(Binder& binder) {
    BIND(Destinations, Img_Destination, Txt_Intor, Txt_TravelTime, Txt_TemaNum, Txt_Ads_Num, Img_Ads_Select, ADIng);
    BIND(Btn_List, Btn_Deploy, Btn_Ads, Btn_Go, Btn_Close, DispatchSelect_View, Regression_View);
}

void DispatchView::Awake() {
    Instance = this;
    // The lambda copies the number, so each toggle keeps its own while the loop counts on.
    for (int destination = 1; const auto& toggle : Destinations) {
        toggle->SetCaption(DestinationName(destination));
        toggle->OnChange([this, destination](bool on) {
            // A toggle going off is ignored; the one going on sets the destination.
            if (!on) return;
            PlayClick();
            ChooseDestination(destination);
            // The first destination has no log text, and the check keeps the index from going
            // below 0. Destination 4 reads entry 2, the last.
            if (destination > 1) Log::Info("{}", kDestinationLogs.at(destination - 2));
        });
        ++destination;
    }
    // Tapping any team slot, filled or empty, opens the same picker.
    for (Node* slot : Btn_List->Children()) slot->Require<Button>().OnClick(this, &DispatchView::OnClick_UpList);
    Btn_Deploy->OnClick(this, &DispatchView::OnClick_Deploy);
    Btn_Ads->OnClick(this, &DispatchView::OnClick_Ads);
    Btn_Go->OnClick(this, &DispatchView::OnClick_Go);
    Btn_Close->OnClick(this, &DispatchView::OnClick_Close);
    Txt_Ads_Num->SetText(Format("+{0}%", ConstantText(constant::kHarvestBonusPercent)));
    Btn_Ads->SetCaption(TextOf(text::kWatchForBonus));
}

void DispatchView::OnEnable() {
    HoldPause();
    // Type is 0 until a destination has been chosen, and becomes 1 here. After that the last
    // choice is kept from one opening to the next.
    ChooseDestination(std::max(DropManager::Instance().Type, 1));
    In_Fill_On();
    ShowHarvestBonus();
}

void DispatchView::ChooseDestination(int destination) {
    DropManager::Instance().Type = destination;
    // Set quietly because the toggle's change handler calls this very method.
    Destinations.at(destination - 1)->SetOnQuietly(true);
    Img_Destination->SetPicture(DestinationPicture(destination));
    Txt_Intor->SetText(DestinationDescription(destination));
    Txt_TravelTime->SetText(FormatCountdown(TravelTime(destination)));
}

void DispatchView::In_Fill_On() {
    SeatTeam(*Btn_List, DispatchManager::Instance().Temp_List, StaffCardType::TeamSlot);
    On_UpDate_Txt_Stats();
}

void DispatchView::On_UpDate_Txt_Stats() {
    const auto total = static_cast<float>(TotalCollection(DispatchManager::Instance().Temp_List));
    // The fraction is dropped, so 22.5 shows as 22. The figure holds the members and the video
    // bonus; buffs and the dispatch building come in only when the haul is drawn.
    Txt_TemaNum->SetNumber(static_cast<int>(WithHarvestBonus(total)));
}

void DispatchView::OnClick_UpList() {
    PlayClick();
    DispatchSelect_View->SetActive(true);
    Log::Info("打开派遣三级弹窗");
}

void DispatchView::OnClick_Deploy() {
    PlayClick();
    // A failed Deploy has emptied Temp_List, so the slots are redrawn below in that case as well.
    if (!DispatchManager::Instance().Deploy()) ShowToast(TextOf(text::kTooFewIdleStaff));
    In_Fill_On();
    Log::Info("Deploy");
}

void DispatchView::OnClick_Ads() {
    // Kept apart from the tap because it is the reward: the flag goes up first, since the total
    // and the button state are both worked out from it.
    const auto grant = [this] {
        Market().Is_Add_Harvest = true;
        On_UpDate_Txt_Stats();
        ShowHarvestBonus();
    };
    // The click sound is left out when the SDK is in use and the reward comes at once.
    const bool adFree = !Data().bIsNoSDK && RewardedVideoFlow::GrantsAtOnce();
    RewardedVideoFlow::Run(
        {.grant = grant, .rewardLog = "广告播放完毕，执行派遣强化", .clickSound = !adFree, .logsMainThread = false});
}

void DispatchView::ShowHarvestBonus() {
    const bool active = Market().Is_Add_Harvest;
    // The button stays off while the bonus is active, so it cannot be claimed twice.
    Btn_Ads->SetInteractable(!active);
    Img_Ads_Select->SetActive(active);
    ADIng->SetActive(active);
}

void DispatchView::OnClick_Go() {
    PlayClick();
    DispatchManager& teams = DispatchManager::Instance();
    if (Market().Is_Battle) return ShowToast("怪物来袭，无法派遣");
    if (teams.Temp_List.size() != DispatchManager::kTeamSize) return ShowToast("当前人员不够，无法派遣");
    const int destination = DropManager::Instance().Type;
    // The exchange takes the picks and leaves Temp_List empty in one step, so the next team starts
    // with nobody. The trip time includes the dispatch building's cut.
    teams.Send(teams.PaiQian_ID, std::exchange(teams.Temp_List, {}), destination, TravelTime(destination));
    SetActive(false);
}

void DispatchView::OnClick_Close() {
    PlayClick();
    SetActive(false);
    // Unsent picks are dropped, while the chosen destination stays in Type.
    DispatchManager::Instance().Temp_List.clear();
}

void DispatchView::Open_RessionView(int type, int PaiQianType) {
    Regression_View->SetActive(true);
    // Every call pays out a haul and disbands the team, so it must run just once for each return.
    Regression_View->Init(type, PaiQianType);
    SetActive(false);
    Log::Info("Go");
}
