/*
 * Pays out one returned team and offers to send it again. Init does all the work in one go: it
 * draws and credits the haul, fills the window, disbands the team and saves. ItmeList outlives the
 * disbanding, and the button for another trip relies on it together with the stored team and
 * destination.
 */
#include "staff/expeditions/RegressionView.h"

#include <algorithm>

#include "core/audio/MusicHelper.h"
#include "core/dialogs/Toasts.h"
#include "core/save/LocalDataMgr.h"
#include "core/save/Roster.h"
#include "engine/base/Log.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "services/account/NetManager.h"
#include "staff/card/YuanGongManagItem.h"
#include "staff/expeditions/Destinations.h"
#include "staff/expeditions/DispatchManager.h"
#include "staff/expeditions/DispatchView.h"
#include "staff/expeditions/DropManager.h"

void RegressionView::Bind(Binder& binder) {
    BIND(Text_Name, Txt_Intro, Img_Destination, Play_Group, Content, Btn_Close, Btn_Anew, Btn_Again);
}

void RegressionView::Awake() {
    Instance = this;
    Btn_Close->OnClick(this, &RegressionView::OnClicl_Close);
    Btn_Anew->OnClick(this, &RegressionView::OnClicl_Anew);
    Btn_Again->OnClick(this, &RegressionView::OnClick_Again);
}

void RegressionView::OnEnable() {
    HoldPause();
}

void RegressionView::OnDisable() {
    // The window can be disabled when there is no NetManager, hence the check.
    if (NetManager::Instance) NetManager::Instance->SaveGameDate();
}

void RegressionView::Init(int type, int PaiQianType) {
    _type = type;
    _PaiQianType = PaiQianType;

    DropManager& drops = DropManager::Instance();
    // The strength comes from the team's member list, so this has to run before Disband empties
    // it.
    drops.Compute_Weight(_PaiQianType, drops.GetHarvest_Number(_type));
    drops.Genrerate(*Content);
    // It also reads the team's list, and so belongs before Disband.
    In_Fill_On();
    UpData_LevelDescrible();

    // The team is gone in the same breath as its haul is paid, so no save ever holds both.
    DispatchManager::Instance().Disband(_type);
    Saves().Save_locality_Data();
}

void RegressionView::In_Fill_On() {
    ItmeList.clear();
    for (const auto& entry : DispatchManager::Instance().Go_To_List(_type)) {
        // The team's entries may be copies from a loaded save, so each is exchanged for the
        // roster's record with the same ID. A dismissed member has none and is left out, which
        // makes ItmeList shorter than a full team.
        if (auto member = FindStaff(entry->ID)) ItmeList.push_back(std::move(member));
    }
    SeatTeam(*Play_Group, ItmeList, StaffCardType::ReturnTeam);
}

void RegressionView::UpData_LevelDescrible() {
    Img_Destination->SetPicture(DestinationPicture(_PaiQianType));
    Text_Name->SetText(DestinationName(_PaiQianType));
    Txt_Intro->SetText(DestinationDescription(_PaiQianType));
}

bool RegressionView::Is_Yuangong_KongXian() const {
    // True for an empty list as well, so OnClick_Again checks the size first.
    return std::ranges::none_of(ItmeList,
                                [](const auto& member) { return member->mYongGongStat == YuanGongStat::PaiQianZhong; });
}

void RegressionView::OnClicl_Close() {
    PlayClick();
    SetActive(false);
}

void RegressionView::OnClicl_Anew() {
    PlayClick();
    SetActive(false);
    DispatchView::Instance->SetActive(true);
    Log::Info("重新调整");
}

void RegressionView::OnClick_Again() {
    PlayClick();
    if (Market().Is_Battle) return ShowToast("怪物来袭,无法派遣");
    // ItmeList was matched to the roster when the window was filled; fewer than two entries means
    // that someone had already left by then.
    if (ItmeList.size() < DispatchManager::kTeamSize) return ShowToast("某个队员被解雇,无法派遣");
    // The state is read at the tap, so a member who has gone out with another team in the meantime
    // is noticed.
    if (!Is_Yuangong_KongXian()) return ShowToast("某个队员正在派遣中");
    // Only a trip planned in the dispatch window gets the dispatch building's cut.
    DispatchManager::Instance().Send(_type, ItmeList, _PaiQianType, Distance(_PaiQianType));
    SetActive(false);
    Log::Info("再次派遣");
}
