/*
 * Builds staff cards, reacts to taps on them and counts down a member's recovery. Create
 * instantiates the prefab and hands over to Init, which fills the card, resets its toggle and
 * starts the countdown. A tap arrives in OnClic_This, where Type decides which screen is told. The
 * card shares its member record with its maker, while the countdown follows the record found in
 * the roster under the same id.
 */
#include "staff/card/YuanGongManagItem.h"

#include "core/save/Roster.h"
#include "core/tables/Config.h"
#include "core/tables/DataManager.h"
#include "core/tables/Lookups.h"
#include "core/util/Time.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/layout/Binder.h"
#include "engine/layout/Instantiate.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "night_defence/pre_battle/MonsterView.h"
#include "staff/card/Portrait.h"
#include "staff/expeditions/DispatchSelectView.h"
#include "staff/expeditions/DispatchView.h"

YuanGongManagItem& YuanGongManagItem::Create(std::shared_ptr<YuanGongInfo> yuangong, Node& parent, StaffCardType type) {
    auto& card = Instantiate<YuanGongManagItem>("Prefabs/Item/StaffItem", parent);
    card.GetNode().name = ToText(card.GetNode().SiblingIndex());
    card.Init(std::move(yuangong), type);
    return card;
}

void YuanGongManagItem::Bind(Binder& binder) {
    binder.Sibling(Toggle_This);
    BIND(txtName, txtLevel, Txt_Icon_Name, Tex_Time, Dispatch, Frame, Icon, Img_Occupation, DispatchBadge, InjuryBadge);
}

void YuanGongManagItem::Awake() {
    Toggle_This->OnChange(this, &YuanGongManagItem::OnClic_This);
}

void YuanGongManagItem::OnEnable() {
    // Guards against an enable that comes before Init, since the countdown reads the id from info.
    if (info) RestartCountdown();
}

// The member must not be null, as it is read at once. A card may be filled again: the toggle, the
// badge and the countdown are all reset here.
void YuanGongManagItem::Init(std::shared_ptr<YuanGongInfo> yuangong, StaffCardType type) {
    info = std::move(yuangong);
    Type = type;

    const StaffCareerData& career = CareerOf(*info);
    Frame->SetPicture(Format("Art/Staff/Card{0}", TierOf(career)));
    ShowPortrait(*info, *Icon, *Txt_Icon_Name);
    txtName->SetText(Data().GetYuanGongName(info->Name));
    // With portraits off, ShowPortrait already puts the name in the picture's place, so this one
    // is hidden to avoid showing it twice.
    txtName->SetActive(Data().bIsShowHead);
    txtLevel->SetText(Format("Lv.{0}", info->Level));
    txtLevel->SetColour(DataManager::Career(career.CareerType));
    Img_Occupation->SetPicture(DataManager::AtkType_Icon(info->atkType));

    Toggle_This->SetOnQuietly(false);
    Toggle_This->SetInteractable(Type != StaffCardType::ReturnTeam);
    SetDispatchBadge(info->mYongGongStat == YuanGongStat::PaiQianDuiLie ||
                     info->mYongGongStat == YuanGongStat::PaiQianZhong);
    RestartCountdown();
}

void YuanGongManagItem::SetDispatchBadge(bool shown) {
    // Every state but PaiQianZhong gets the PaiQianDuiLie text, so a caller can show the badge for
    // a member whose state has not changed yet.
    Dispatch->SetText(info->mYongGongStat == YuanGongStat::PaiQianZhong ? Config::PaiQianZhong : Config::PaiQianDuiLie);
    DispatchBadge->SetActive(shown);
}

void YuanGongManagItem::OnClic_This(bool value) {
    // Switching off is no tap. The cases that open a screen therefore switch the toggle off again,
    // or the next tap would arrive as false and be dropped here.
    if (!value) return;
    switch (Type) {
        case StaffCardType::DispatchCandidate: DispatchSelectView::Instance->In_Fill_in(info); break;
        case StaffCardType::PickedMember: DispatchSelectView::Instance->Unpick(*info); break;
        case StaffCardType::TeamSlot:
            Toggle_This->SetOnQuietly(false);
            DispatchView::Instance->OnClick_UpList();
            Log::Info("打开界面");
            break;
        case StaffCardType::PreBattleRoster:
            Toggle_This->SetOnQuietly(false);
            MonsterView::Instance->OpenDetailsTip(info);
            Log::Info("打开角色详情界面");
            break;
        case StaffCardType::Plain:
        case StaffCardType::ReturnTeam: break;
    }
}

void YuanGongManagItem::RestartCountdown() {
    // Init and OnEnable both lead here; without the stop, two routines could write to the same
    // badge.
    StopAllRoutines();
    StartRoutine(YuanGon_UpData());
}

// Reads the roster's record, because `info` may be a team's copy, which never heals.
Routine YuanGongManagItem::YuanGon_UpData() {
    const auto member = FindStaff(info->ID);
    // A member who is not in the roster counts as uninjured, which ends the loop or skips it.
    const auto injured = [&member] { return member && member->em_healType == EM_HealType::hert; };
    if (injured()) Log::Info("开启协程");
    // The state is checked again every second, so the card notices a recovery that happens
    // elsewhere; the loop itself changes neither the state nor the time.
    while (injured()) {
        InjuryBadge->SetActive(true);
        Tex_Time->SetText(FormatCountdown(member->Hear_Recover_Time));
        co_await Seconds(1);
    }
    // Also reached at once for an uninjured member, which clears a badge left from an earlier one.
    InjuryBadge->SetActive(false);
}

// With five slots and three members, the first three get cards and the last two are only cleared;
// members beyond the last slot are not shown. Old cards go first, so the call can be repeated
// after a change in the team.
void SeatTeam(Node& slots, const StaffList& members, StaffCardType type) {
    for (size_t i = 0; i < slots.ChildCount(); ++i) {
        Node& seat = slots.Child(i).At("Seat");
        seat.DestroyChildren();
        if (i < members.size()) YuanGongManagItem::Create(members[i], seat, type);
    }
}
