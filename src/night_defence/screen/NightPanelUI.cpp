/*
 * Starts, limits and ends the night on its screen. Showing it resets the counters, upgrades, field
 * and roster, then begins the waves and a routine that heals the defenders. The number of
 * defenders allowed comes from the defence building and the buffs, capped by the squares in
 * CurrentList. A fallen shop goes through StopBattle, which halts the routines, while OnClick_Sure
 * closes a won night, destroys leftovers of the field and brings the main view back.
 */
#include "night_defence/screen/NightPanelUI.h"

#include <algorithm>
#include <limits>

#include "core/audio/MusicHelper.h"
#include "core/dialogs/WindowQueue.h"
#include "core/flow/GameUI.h"
#include "core/save/LocalDataMgr.h"
#include "core/tables/Lookups.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "night_defence/buffs/BuffManager.h"
#include "night_defence/defenders/JianZaoButton.h"
#include "night_defence/projectiles/PaoEffAttack.h"
#include "night_defence/roster/NightManager.h"
#include "night_defence/waves/MonsterManager.h"

namespace {

const BuildingUpgradesData& DefenceRow() {
    return BuildingRow(BuildingId::kDefence, Market().BattleLevel);
}

}  // namespace

void NightPanelUI::Bind(Binder& binder) {
    BIND(Monsters, PrefabsPool, JianZhaoGroup, Content, TeX_MaxNum, txtKillNum, MoraleContent, MoraleFlyPos, Fill,
         Roster);
    BIND(Btn_Recover, Btn_AOE, Btn_SlowAll, Btn_StopAll, Btn_Resume, Btn_ResumeAll, Txt_Recover_Time,
         Txt_Stimulate_Time);
    BIND(Btn_Add_Attack, Txt_Attack_Number, Txt_Attack_Const, Txt_Temp_Num);
    BIND(Btn_Add_Speed, Txt_Speed_Number, Txt_Speed_Const, Txt_Speed_Num);
    BIND(Btn_Add_Health, Txt_Health_Number, Txt_Health_Const);
    BIND(MainView, BattleWin, BattleLose, BattleRevive, BuffChoicePanel);
    // The same layout field is bound twice, above as a node and here as the list of slot images
    // that Squares counts.
    binder.Field(CurrentList, "JianZhaoGroup");
}

void NightPanelUI::Awake() {
    Instance = this;
    BindSkillButtons();
    BindUpgradeButtons();
}

void NightPanelUI::OnEnable() {
    Defeat_Num = FillLevelNum = Fill_Max_Number = 0;
    txtKillNum->SetText("");
    bIsSelecting = false;
    Clear_Fill();
    Up_Skill();

    ClearField();
    NightManager::Instance().lstBatlleItems_Clear();
    NightManager::Instance().Genrerate(*Content);
    // The strip keeps no place from the night before: a quick tap at its start must pick the first card.
    Roster->ScrollToStart();
    UpdateTaMaxNum();

    MusicHelper& music = MusicHelper::GetInstance();
    if (!music.IsMusicPlaying()) music.PlayMusic("战斗BGM", true);
    // FightWave compares these counters with the wave's size, so counts left from an earlier night
    // would end a wave with no spawn. They have to be cleared before one runs.
    MonsterManager::Instance().Battle_Over();
    Start_Fistr();
    StartRoutine(Regenerate(static_cast<float>(DefenceRow().RecoverySpeed)));
}

// Heals one point at a time, the first before any wait, and asks for the defenders anew each turn,
// so the roster may change in between. The loop has no end of its own; StopBattle stops it.
Routine NightPanelUI::Regenerate(float interval) {
    Log::Info("恢复间隔 {}", interval);
    while (true) {
        for (BattleItem* defender : NightManager::Instance().Defenders()) defender->Heal(1);
        co_await Seconds(interval);
    }
}

namespace {

int AllowedDefenders() {
    const BuffManager& buffs = *BuffManager::Instance;
    return DefenceRow().DefendMaxNum + buffs.nBuffMaxUpStaff + buffs.nStartAddUpStaff;
}

}  // namespace

// While there is no Instance the squares are unknown, and the largest int stands for no cap:
// DefenderLimit then gives the plain allowance.
int NightPanelUI::Squares() {
    return Instance ? static_cast<int>(Instance->CurrentList.size()) : std::numeric_limits<int>::max();
}

// No more can stand on the grid than it has squares: a limit past them would promise places that are not there.
int NightPanelUI::DefenderLimit() {
    return std::min(AllowedDefenders(), Squares());
}

bool NightPanelUI::LimitCanGrow() {
    // With 9 squares an allowance of 8 can still grow, one of 9 cannot.
    return AllowedDefenders() < Squares();
}

void NightPanelUI::UpdateTaMaxNum() {
    TeX_MaxNum->SetText(Format("出战人员：{0}/{1}", NightManager::Instance().BattleYuanGong.size(), DefenderLimit()));
}

void NightPanelUI::Highlight_Image() {
    for (Image* slot : CurrentList) slot->SetAlpha(slot->GetNode().Require<JianZaoButton>().Occupied() ? 0 : 1);
}

void NightPanelUI::ClearHighlight() {
    for (Image* slot : CurrentList) slot->SetAlpha(0);
}

void NightPanelUI::StopBattle() {
    // The waves run on this screen, so this also stops Thrie_Generate in its last wait, before it
    // can open the victory.
    StopAllRoutines();
    Saves().BattleType = BattleType::BattleOver;
    BuffChoicePanel->SetActive(false);
}

void NightPanelUI::Open_BattleWin() {
    (GameUI::PhaseButtonRunsNight() ? GameUI::instance->mGameGoOn : BattleWin)->SetActive(true);
}

// Unbidden, under a finger that may be placing a defender: its button lies over the grid's last squares.
void NightPanelUI::Open_BattleRevive() {
    WindowQueue::OfferAwayFromFinger(*this, [this] { BattleRevive->SetActive(true); });
}

void NightPanelUI::Open_Battle_Lose() {
    (GameUI::PhaseButtonRunsNight() ? GameUI::instance->mGameOver : BattleLose)->SetActive(true);
}

void NightPanelUI::OnClick_Sure() {
    BattleWin->SetActive(false);
    SetActive(false);
    // The day has no use for a whole horde in the pool.
    mMonsterList.clear();
    // ClearField hands monsters back to the pool, but here their nodes are destroyed. The list is
    // emptied first so that it holds none of them.
    Monsters->DestroyChildren();
    MoraleContent->DestroyChildren();
    for (Node* effect : PrefabsPool->Children()) {
        if (!effect->Get<PaoEffAttack>()) effect->Destroy();  // a splash keeps its count of kills
    }
    GameUI::instance->Battle_Loding->SetActive(true);
    MainView->SetActive(true);
}
