/*
 * Runs the skill and revival buttons of the night screen. The four skills go through PayForSkill
 * before they act, and it takes the price from Defeat_Num or refuses with a message. The two
 * revivals cost no kill points: they change em_healType on the shared staff records and have
 * NightManager rebuild the roster. The freeze and the cool-downs run on as routines after the
 * click has returned.
 */
#include "night_defence/screen/NightPanelUI.h"

#include <cmath>

#include "core/ads/RewardedVideoFlow.h"
#include "core/audio/MusicHelper.h"
#include "core/flow/GameUI.h"
#include "core/save/LocalDataMgr.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "night_defence/monsters/MonsterCtr.h"
#include "night_defence/roster/NightManager.h"

namespace {

constexpr int kSkillCost = 200;
constexpr float kFreezeTime = 3;
constexpr int kCoolDownTime = 30;

void ShowSkill(std::string_view effect, std::string_view sound) {
    // One effect at the world's origin stands for the whole field.
    NightPanelUI::Instance->ShowEffect(effect, {0, 0});
    MusicHelper::GetInstance().PlayEffect(sound);
}

}  // namespace

void NightPanelUI::BindSkillButtons() {
    Btn_Recover->OnClick(this, &NightPanelUI::On_RecoverClick);
    Btn_AOE->OnClick(this, &NightPanelUI::On_AOEClick);
    Btn_SlowAll->OnClick(this, &NightPanelUI::On_SlowAllClick);
    Btn_StopAll->OnClick(this, &NightPanelUI::On_StopAllClick);
    Btn_Resume->OnClick(this, &NightPanelUI::On_ResumeClick);
    Btn_ResumeAll->OnClick(this, &NightPanelUI::On_ResumeAllClick);
}

// The click sounds whether or not the player can pay, so callers do not play it themselves. A
// balance equal to the cost is enough: 200 buys a skill at 200 and leaves 0.
bool NightPanelUI::PayKillPoints(int cost, std::string_view refusal) {
    PlayClick();
    if (Defeat_Num < cost) {
        GameUI::ShowPop(refusal);
        return false;
    }
    Defeat_Num -= cost;
    UpDateKillNum();
    return true;
}

bool NightPanelUI::PayForSkill() {
    return PayKillPoints(kSkillCost, "击杀数量不够");
}

// Closing the selection again is free, but like every skill the button only answers while the player could pay.
void NightPanelUI::On_RecoverClick() {
    // With the selection open and 50 points left, a tap falls through to PayForSkill, which
    // refuses, and the frames stay.
    if (bIsSelecting && Defeat_Num >= kSkillCost) {
        PlayClick();
        return CloseHealSelection();
    }
    if (!PayForSkill()) return;
    // The price is already paid here, when the selection opens, and closing it gives nothing back.
    bIsSelecting = true;
    for (BattleItem* defender : NightManager::Instance().Defenders()) defender->ShowHintFrame();
}

void NightPanelUI::CloseHealSelection() {
    bIsSelecting = false;
    for (BattleItem* defender : NightManager::Instance().Defenders()) defender->HideHintFrame();
}

void NightPanelUI::On_AOEClick() {
    if (!PayForSkill()) return;
    ShowSkill("Effect/SkillBlast", "技能3火焰攻击");
    // Half of the maximum is dealt, not of what is left: 75 gives 37. CountKill erases from
    // mMonsterList, so this loop, which can kill, does not run over that list as the slowing and
    // freezing loops do.
    for (MonsterCtr* monster : LiveMonsters()) monster->Hert(std::trunc(monster->mMaxHp / 2));
}

void NightPanelUI::On_SlowAllClick() {
    if (!PayForSkill()) return;
    ShowSkill("Effect/SkillSlow", "技能1击退");
    for (MonsterCtr* monster : mMonsterList) monster->SlowDown();
}

void NightPanelUI::On_StopAllClick() {
    if (!PayForSkill()) return;
    ShowSkill("Effect/SkillFreeze", "技能2闪电麻痹");
    // An earlier freeze would otherwise thaw everyone on its own schedule: cast again after 2
    // seconds, it would end the new one after 1 second instead of 3.
    freeze_.Stop();
    freeze_ = StartRoutine(Freeze());
}

Routine NightPanelUI::Freeze() {
    for (MonsterCtr* monster : mMonsterList) monster->SetFrozen(true);
    co_await Seconds(kFreezeTime);
    // The list is read afresh after the wait, so monsters killed meanwhile are no longer touched.
    // Those that arrived meanwhile were never frozen, and the call only confirms it.
    for (MonsterCtr* monster : mMonsterList) monster->SetFrozen(false);
}

void NightPanelUI::On_ResumeClick() {
    PlayClick();
    NightManager& roster = NightManager::Instance();
    // The pick may have recovered by itself since it was made.
    if (!roster._Info || roster._Info->em_healType != EM_HealType::hert) return;
    Log::Info("消耗材料复活");
    roster._Info->em_healType = EM_HealType::good;
    // The rebuild also drops the pick and switches Btn_Resume off, so the next revival needs a new
    // pick.
    roster.RefreshList(*Content);
}

void NightPanelUI::On_ResumeAllClick() {
    const auto reviveAll = [this] {
        for (const auto& member : Market().CurrentHasYuanGongList) member->em_healType = EM_HealType::good;
        // The records are healed in any case, but the roster is rebuilt only while this screen is
        // shown, as it may have closed before the reward arrives.
        if (IsShown()) NightManager::Instance().RefreshList(*Content);
    };
    RewardedVideoFlow::Run(
        {.grant = reviveAll, .clickLog = "看广告群体复活", .rewardLog = "广告播放完毕，执行员工复活"});
}

void NightPanelUI::StartCountDownSkill1() {
    StartRoutine(CoolDown(Btn_Recover, Txt_Recover_Time));
}

void NightPanelUI::StartCountDownSkill2() {
    StartRoutine(CoolDown(Btn_AOE, Txt_Stimulate_Time));
}

// The handles are passed by value, so the routine keeps its own copies across each co_await. It
// counts from 30 down to 1 and then switches the button on; it never switches it off.
Routine NightPanelUI::CoolDown(Handle<Button> skill, Handle<Text> label) {
    for (int left = kCoolDownTime; left > 0; --left) {
        label->SetNumber(left);
        co_await Seconds(1);
    }
    skill->SetInteractable(true);
    label->SetText("");
}
