/*
 * Runs the part of the pre-battle screen where staff are looked over and a starting buff is
 * chosen. The roster is regrouped from the market record on each redraw, so changes to a member
 * show only after `ShowTab` or `ShowEveryone` runs. The buff choice lives in `BuffManager`, and
 * `bIsAll` records that the video's offer of all three was taken. Both last until `Init` resets
 * them.
 */
#include "night_defence/pre_battle/MonsterView.h"

#include <algorithm>

#include "core/ads/RewardedVideoFlow.h"
#include "core/audio/MusicHelper.h"
#include "core/save/LocalDataMgr.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "night_defence/buffs/BuffManager.h"
#include "night_defence/pre_battle/DetailsTip.h"
#include "night_defence/pre_battle/StaffGroups.h"
#include "staff/card/YuanGongManagItem.h"

void MonsterView::BindBriefing(Binder& binder) {
    BIND(Obj_Characters, Characters_Content, Obj_Ready, Obj_Infirmary, DetailsTip, Tog_Fight, Tog_Health, Tog_Wounde,
         Txt_Fight, Txt_Health, Txt_Wounde, Btn_Heal_All, Btn_Start, Btn_WatchAD, Img_Ads_Select, Btn_Buff_Defense,
         Btn_Buff_Attack, Btn_Buff_Recover);
}

void MonsterView::WireBriefing() {
    for (Toggle* tab : {Tog_Fight.Get(), Tog_Health.Get(), Tog_Wounde.Get()}) {
        tab->OnChange([this](bool on) {
            PlayClick();
            // The tab that is switched off reports a change as well, and only the one switched on
            // redraws the list.
            if (on) ShowTab();
        });
    }
    Btn_Heal_All->OnClick(this, &MonsterView::OnClicl_Heal_All);
    Btn_Buff_Defense->OnClick([this] { ChooseStartBuff(StartBuff::kDefence, "添加防护BUFF"); });
    Btn_Buff_Attack->OnClick([this] { ChooseStartBuff(StartBuff::kAttack, "添加攻击BUFF"); });
    Btn_Buff_Recover->OnClick([this] { ChooseStartBuff(StartBuff::kSpeed, "添加攻速BUFF"); });
    Btn_WatchAD->OnClick(this, &MonsterView::Add_All_Buff);
}

void MonsterView::ShowBriefing() {
    // Set quietly so that opening the screen does not act like a tap. The list is therefore filled
    // by the explicit call that follows.
    Tog_Fight->SetOnQuietly(true);
    ShowTab();
    RefreshBtnState();
}

void MonsterView::ShowTab() {
    const StaffGroups staff(Market().CurrentHasYuanGongList);
    Characters_Content->DestroyChildren();
    // The tabs work by exclusion: the fight tab lists ready and injured, the health tab only the
    // ready, and the wounded tab only the injured.
    if (!Tog_Wounde->IsOn()) ListStaff(staff.ready);
    if (!Tog_Health->IsOn()) ListStaff(staff.injured);
    Obj_Ready->SetActive(!Tog_Wounde->IsOn());
    Obj_Infirmary->SetActive(Tog_Wounde->IsOn());
    UpDate_Text(staff);
}

// Ignores the selected tab and adds the members who are away, which `ShowTab` leaves out.
void MonsterView::ShowEveryone() {
    const StaffGroups staff(Market().CurrentHasYuanGongList);
    Characters_Content->DestroyChildren();
    ListStaff(staff.ready);
    ListStaff(staff.away);
    ListStaff(staff.injured);
    UpDate_Text(staff);
}

void MonsterView::ListStaff(const StaffList& members) {
    for (const auto& member : members) {
        YuanGongManagItem::Create(member, *Characters_Content, StaffCardType::PreBattleRoster);
    }
}

void MonsterView::UpDate_Text(const StaffGroups& staff) {
    // A team that is sent again may take an injured member along.
    const auto atHome = std::ranges::count_if(Market().CurrentHasYuanGongList, [](const auto& member) {
        return member->mYongGongStat != YuanGongStat::PaiQianZhong;
    });
    // Both figures are the same number, so five members at home read as 5/5.
    Txt_Fight->SetText(Format("可出战({0}/{0})", atHome));
    Txt_Health->SetText(Format("健康({0})", staff.ready.size()));
    Txt_Wounde->SetText(Format("伤员({0})", staff.injured.size()));
    // With nobody injured there is nothing to heal, so the button is switched off.
    Btn_Heal_All->SetInteractable(!staff.injured.empty());
}

void MonsterView::OnClicl_Heal_All() {
    PlayClick();
    for (const auto& member : Market().CurrentHasYuanGongList) member->em_healType = EM_HealType::good;
    // Redraws within the current tab: on the wounded tab the list empties, and the counts follow.
    ShowTab();
}

void MonsterView::OpenDetailsTip(std::shared_ptr<YuanGongInfo> info) {
    DetailsTip->SetActive(true);
    // The member `DetailsTip` hides the type of that name inside this class, so the `class`
    // keyword is needed to name the type.
    DetailsTip->Require<class DetailsTip>().Init(std::move(info));
}

// Returns the choice to defence and withdraws the all-buffs reward. `CloseFight` calls this, so
// the reward has to be earned anew after each fight.
void MonsterView::Init() {
    bIsAll = false;
    BuffManager::Instance->nStartBuff = StartBuff::kDefence;
    RefreshBtnState();
}

void MonsterView::ChooseStartBuff(int buff, std::string_view logLine) {
    // Once all three are held, a tap on one card would otherwise replace them with that single
    // buff.
    if (bIsAll) return;
    Log::Info("{}", logLine);
    PlayClick();
    BuffManager::Instance->nStartBuff = buff;
    RefreshBtnState();
}

void MonsterView::Add_All_Buff() {
    const auto takeAll = [this] {
        // Runs only on the reward, so an unfinished video leaves the earlier choice in place.
        bIsAll = true;
        BuffManager::Instance->nStartBuff = StartBuff::kAll;
        RefreshBtnState();
    };
    RewardedVideoFlow::Run({.grant = takeAll, .clickLog = "广告", .rewardLog = "广告播放完毕，执行三buff全要"});
}

void MonsterView::RefreshBtnState() {
    const auto mark = [](const Button& card, int buff) {
        // `kAll` is a value of its own, so the cards ask `HasStartBuff` instead of comparing with
        // the stored number.
        card.GetNode().At("select").SetActive(BuffManager::Instance->HasStartBuff(buff));
    };
    mark(*Btn_Buff_Defense, StartBuff::kDefence);
    mark(*Btn_Buff_Attack, StartBuff::kAttack);
    mark(*Btn_Buff_Recover, StartBuff::kSpeed);
    Img_Ads_Select->SetActive(bIsAll);
    Btn_WatchAD->SetInteractable(!bIsAll);
}
