/*
 * Changes the picks for the next trip, which live in DispatchManager's Temp_List and are therefore
 * shared with the dispatch window. In_Fill_in and Unpick alter that list, then In_Fill_On redraws
 * the slots, the total and the badges from it. The confirm and cancel buttons both end in
 * OnClick_Close, which has the dispatch window redraw its slots too.
 */
#include "staff/expeditions/DispatchSelectView.h"

#include "core/audio/MusicHelper.h"
#include "core/save/LocalDataMgr.h"
#include "core/tables/DataManager.h"
#include "core/tables/Lookups.h"
#include "engine/base/Log.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "staff/card/YuanGongManagItem.h"
#include "staff/expeditions/DispatchManager.h"
#include "staff/expeditions/DispatchView.h"

void DispatchSelectView::Bind(Binder& binder) {
    BIND(Btn_DuiWuList, Content, Described, Hint, Btn_Sure, Btn_Cancel, Btn_Close);
    BIND(Txt_Stats, Txt_PerName, Txt_PerStatus, Txt_Occupation, Txt_Peculiarity);
}

void DispatchSelectView::Awake() {
    Instance = this;
    Btn_Sure->OnClick(this, &DispatchSelectView::OnClicl_Sure);
    Btn_Cancel->OnClick(this, &DispatchSelectView::OnClick_Cancle);
    Btn_Close->OnClick(this, &DispatchSelectView::OnClick_Close);
}

void DispatchSelectView::OnEnable() {
    // The cards have to exist before In_Fill_On can set their badges.
    Creant_Item();
    In_Fill_On();
    UpDate_Text(nullptr);
}

// Those who are away or injured are listed too, so that the player sees why they cannot go.
void DispatchSelectView::Creant_Item() {
    Content->DestroyChildren();
    // The handles go together with the cards they point to, so no later loop touches a destroyed
    // card.
    ItmeList.clear();
    for (const auto& member : Market().CurrentHasYuanGongList) {
        ItmeList.emplace_back(&YuanGongManagItem::Create(member, *Content, StaffCardType::DispatchCandidate));
    }
}

void DispatchSelectView::In_Fill_On() {
    const DispatchManager& teams = DispatchManager::Instance();
    SeatTeam(*Btn_DuiWuList, teams.Temp_List, StaffCardType::PickedMember);
    Txt_Stats->SetNumber(TotalCollection(teams.Temp_List));
    for (const auto& card : ItmeList) {
        // The badge marks members picked now as well as those already away. An injured member gets
        // none.
        card->SetDispatchBadge(teams.IsPicked(*card->info) || card->info->mYongGongStat == YuanGongStat::PaiQianZhong);
    }
}

void DispatchSelectView::In_Fill_in(const std::shared_ptr<YuanGongInfo>& member) {
    UpDate_Text(member.get());
    // Pick may refuse, for example a third member or an injured one. The description above is
    // shown all the same, and the redraw below then changes nothing.
    DispatchManager::Instance().Pick(member);
    In_Fill_On();
}

void DispatchSelectView::Unpick(const YuanGongInfo& member) {
    DispatchManager::Instance().Unpick(member);
    // A card that stayed on would ignore the tap meant to fill the free slot.
    for (const auto& card : ItmeList) card->Toggle_This->SetOnQuietly(false);
    In_Fill_On();
}

void DispatchSelectView::UpDate_Text(const YuanGongInfo* member) {
    // Hint and description exclude each other; null means that nobody is chosen yet.
    Hint->SetActive(member == nullptr);
    Described->SetActive(member != nullptr);
    if (!member) return;
    Txt_PerName->SetText(Data().GetYuanGongName(member->Name));
    Txt_PerStatus->SetNumber(member->CollectionEfficiency);
    Txt_Occupation->SetText(TextOf(CareerOf(*member).CareerDescr));
    std::string traits;
    // The line break goes in front of a trait only when there is text before it, so "A" and "B"
    // become two lines with no empty one at either end.
    for (const EntryTableData& trait : member->StaffEffect) traits += (traits.empty() ? "" : "\n") + trait.Desc;
    Txt_Peculiarity->SetText(traits);
}

void DispatchSelectView::OnClicl_Sure() {
    // There is nothing to hand over: each pick is already in Temp_List.
    PlayClick();
    Log::Info("确定");
    OnClick_Close();
}

void DispatchSelectView::OnClick_Cancle() {
    PlayClick();
    Log::Info("取消");
    // It has to be emptied before closing, as OnClick_Close fills the dispatch window's slots from
    // it. This also drops picks made before the picker was opened.
    DispatchManager::Instance().Temp_List.clear();
    OnClick_Close();
}

// However the picker closes, the team slots must show the very members that Go would send.
void DispatchSelectView::OnClick_Close() {
    DispatchView::Instance->In_Fill_On();
    SetActive(false);
}
