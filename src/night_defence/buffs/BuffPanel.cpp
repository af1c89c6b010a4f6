#include "night_defence/buffs/BuffPanel.h"

#include "core/audio/MusicHelper.h"
#include "core/save/LocalDataMgr.h"
#include "core/tables/DataManager.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/layout/Binder.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Button.h"
#include "night_defence/buffs/BuffItem.h"
#include "night_defence/buffs/BuffManager.h"
#include "night_defence/defenders/JianTaItem.h"
#include "night_defence/defenders/PaoTaItem.h"
#include "night_defence/defenders/WeiQiangItem.h"
#include "night_defence/roster/NightManager.h"
#include "night_defence/screen/NightPanelUI.h"

namespace {

constexpr int kMostPlacesFromLevels = 3;
constexpr float kGrowTime = 0.2f;
// The player is tapping the grid when the panel opens; a stray tap must not choose a card.
constexpr float kLockTime = 0.5f;
constexpr float kNoticeTime = 2;

bool SuitsGrid(BuffTarget target) {
    const NightManager& grid = NightManager::Instance();
    switch (target) {
        case BuffTarget::Everyone:
        case BuffTarget::Shop: return true;
        case BuffTarget::Archer:
        case BuffTarget::SpecialArrows: return !grid.Defenders<JianTaItem>().empty();
        case BuffTarget::Thrower: return !grid.Defenders<PaoTaItem>().empty();
        case BuffTarget::Guard: return !grid.Defenders<WeiQiangItem>().empty();
    }
    return false;
}

}  // namespace

void BuffPanel::Bind(Binder& binder) {
    BIND(Cards, txtNumAdd);
    for (size_t i = 0; i < cards_.size(); ++i) binder.Field(cards_[i], Format("buff{0}", i + 1));
}

void BuffPanel::Awake() {
    pos = txtNumAdd->LocalPosition();
    for (size_t i = 0; i < cards_.size(); ++i) cards_[i]->button->OnClick([this, i] { ChooseBuff(i); });
}

void BuffPanel::OnEnable() {
    if (Saves().BattleType != BattleType::Battleing) return SetActive(false);

    // The level's own place comes first, so that no card offers a place that it has already filled.
    GrantPlaceOnGrid();
    GetBuffs();
    if (lstBuffs.empty()) return FinishLevel();
    HoldPause();
    StartRoutine(Wait());
}

void BuffPanel::OnDisable() {
    NightPanelUI::Instance->Clear_Fill();
}

std::vector<Buff> BuffPanel::RanBuffs() {
    std::vector<Buff> eligible;
    for (const FightSkillData& row : Data().mFightSkill.Sheet1) {
        const Buff* held = BuffManager::Instance->Held(row.Id);
        if (row.Id == 0 || (held && held->nCurrentLevel >= held->nLevelMax)) continue;
        Buff next = Buff::FromRow(row, held ? held->nCurrentLevel + 1 : 1);
        // More places are worth a card only while the grid has squares to put them on.
        if (row.Id == BuffId::kMorePlaces && !NightPanelUI::LimitCanGrow()) continue;
        if (SuitsGrid(next.BuffType)) eligible.push_back(std::move(next));
    }
    return eligible;
}

void BuffPanel::GetBuffs() {
    lstBuffs = RanBuffs();
    if (lstBuffs.size() < cards_.size()) Log::Info("剩余buff不足，检查配表");
    Random::Shuffle(lstBuffs);
    lstBuffs.resize(std::min(lstBuffs.size(), cards_.size()));

    for (size_t i = 0; i < cards_.size(); ++i) {
        cards_[i]->SetActive(i < lstBuffs.size());
        if (i < lstBuffs.size()) cards_[i]->Init(lstBuffs[i]);
    }
}

// The first levels of a night each let one more member onto the grid.
void BuffPanel::GrantPlaceOnGrid() {
    int& granted = BuffManager::Instance->nStartAddUpStaff;
    txtNumAdd->KillTweens();
    // A place past the grid's last square is no place, so it is not announced.
    txtNumAdd->SetActive(granted < kMostPlacesFromLevels && NightPanelUI::LimitCanGrow());
    if (granted >= kMostPlacesFromLevels) return;

    ++granted;
    if (!txtNumAdd->IsActive()) return;
    txtNumAdd->SetLocalPosition({0, 0});
    Tween::Move(*txtNumAdd, pos, kNoticeTime).RealTime().OnComplete([this] { txtNumAdd->SetActive(false); });
}

Routine BuffPanel::Wait() {
    LockCards(true);
    Cards->SetScale(0.1f);
    Tween::Scale(*Cards, 1, kGrowTime).RealTime();
    co_await RealSeconds(kGrowTime + kLockTime);
    LockCards(false);
}

void BuffPanel::LockCards(bool locked) {
    for (BuffItem* card : cards_) card->button->SetInteractable(!locked);
}

void BuffPanel::ChooseBuff(size_t card) {
    PlayClick();
    BuffManager::Instance->Take(lstBuffs.at(card));
    FinishLevel();
}

// The surplus starts the next level, and may fill it at once.
void BuffPanel::FinishLevel() {
    NightPanelUI& night = *NightPanelUI::Instance;
    SetActive(false);
    ++BuffManager::Instance->nLevelUpNum;
    // The tutorial's level is a gift, and leaves no debt.
    night.Fill_Max_Number = std::max(0, night.Fill_Max_Number - night.FillLevelNum);
    night.Add_Fill(night.Fill_Max_Number);
}
