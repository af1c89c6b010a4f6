/*
 * Fills a staff icon from a shared record and routes a tap on it by the list it stands in. Init
 * must come first, since it stores the record and wires the toggle that leads to OnClic_This. The
 * toggle only shows a pick; the pick itself lives in NightManager, where the rest of the night
 * screen reads it.
 */
#include "night_defence/roster/BattleIconItem.h"

#include "core/audio/MusicHelper.h"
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
#include "night_defence/night_end/BattleLoseView.h"
#include "night_defence/roster/NightManager.h"
#include "night_defence/screen/NightPanelUI.h"

void BattleIconItem::Bind(Binder& binder) {
    BIND(Img_Icon, Img_Occupation, Txt_Name, Txt_Level, Txt_Heal, Txt_Hp, Text_State, Injury);
    binder.Sibling(toggle);
}

void BattleIconItem::Init(std::shared_ptr<YuanGongInfo> info, BattleIconType Type) {
    _info = std::move(info);
    mType = Type;
    toggle->OnChange(this, &BattleIconItem::OnClic_This);

    Txt_Name->SetText(Data().GetYuanGongName(_info->Name));
    Txt_Level->SetText(Format("Lv.{0}", _info->Level));
    Txt_Level->SetColour(DataManager::Career(CareerOf(*_info).CareerType));
    Img_Icon->SetPicture(_info->IconPath);
    Img_Icon->SetActive(Data().bIsShowHead);
    Img_Occupation->SetPicture(DataManager::AtkType_Icon(_info->atkType));
    // The format uses its one argument twice, so 120 hit points read 120/120.
    Txt_Hp->SetText(Format("{0}/{0}", NightHitPoints(*_info)));
    Text_State->SetActive(_info->mYongGongStat == YuanGongStat::PaiQianZhong);
    if (mType == BattleIconType::Roster && _info->em_healType == EM_HealType::hert) StartRoutine(YuanGon_UpData());
}

Routine BattleIconItem::YuanGon_UpData() {
    Log::Info("开启协程");
    Injury->SetActive(true);
    // The record is looked at again every second, so a cure from elsewhere, such as a revival,
    // ends the countdown too. This loop only shows the remaining time and does not lower it.
    while (_info->em_healType == EM_HealType::hert) {
        Txt_Heal->SetText(FormatCountdown(_info->Hear_Recover_Time));
        co_await Seconds(1);
    }
    Log::Info("恢复");
    Injury->SetActive(false);
    // Picked for a revival that it no longer needs.
    if (toggle->IsOn()) PickForNight();
}

void BattleIconItem::OnClic_This(bool value) {
    // Only switching on counts as a tap.
    if (!value) return;
    PlayClick();
    switch (mType) {
        case BattleIconType::Roster: return PickForNight();
        case BattleIconType::DefeatList: return OfferForNextRun();
        case BattleIconType::NextRun: return LeaveNextRun();
    }
}

// The new pick replaces the last one in full, so a tap on a slot can never place somebody injured.
void BattleIconItem::PickForNight() {
    NightManager& roster = NightManager::Instance();
    NightPanelUI& night = *NightPanelUI::Instance;
    // The old pick goes before the new member is checked, so a tap on somebody who is not free
    // leaves nobody picked. It also switches this icon's own toggle off, which is why it is
    // switched on again below.
    roster.DropPick();

    const bool injured = _info->em_healType == EM_HealType::hert;
    // Duty matters for the fit only: an injured member can be picked for revival whatever
    // mYongGongStat says.
    if (!injured && _info->mYongGongStat != YuanGongStat::KongXian) return;
    roster._Info = _info;
    toggle->SetOnQuietly(true);
    // IsFound_Role stays false on this branch, so an injured pick never waits for a slot.
    if (injured) {
        Log::Info("点击角色 可选复活");
        night.Btn_Resume->SetInteractable(true);
    } else {
        Log::Info("点击角色 准备上阵");
        roster.IsFound_Role = true;
        night.Highlight_Image();
    }
}

void BattleIconItem::OfferForNextRun() {
    // It does not stay on, so the same member can be offered again once a place is free.
    toggle->SetOnQuietly(false);
    // In_Fill_in takes no argument, so the tapped member has to be stored before the call.
    NightManager::Instance()._Next_Info = _info;
    BattleLoseView::Instance->In_Fill_in();
    Log::Info("保留到下周目生成");
}

void BattleIconItem::LeaveNextRun() {
    auto& chosen = NightManager::Instance().Battle_Next_List;
    // Destroying comes first because the sweep below finds the icon by its emptied handle. After
    // it, only the local reference is used, no member of this icon.
    GetNode().Destroy();
    std::erase_if(chosen, [](const BattleIconItem* icon) { return !icon; });
    Log::Info("{} 跟换角色", chosen.size());
}
