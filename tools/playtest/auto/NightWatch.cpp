#include "playtest/auto/NightWatch.h"

#include <algorithm>
#include <array>

#include "core/save/LocalDataMgr.h"
#include "core/tables/DataManager.h"
#include "engine/scene/Clock.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "night_defence/buffs/BuffItem.h"
#include "night_defence/defenders/JianZaoButton.h"
#include "night_defence/monsters/MonsterCtr.h"
#include "night_defence/roster/BattleIconItem.h"
#include "night_defence/roster/NightManager.h"
#include "night_defence/screen/NightPanelUI.h"
#include "night_defence/waves/MonsterManager.h"
#include "playtest/auto/Finger.h"
#include "playtest/auto/Squad.h"

namespace {

constexpr int kSkillCost = 200;
constexpr int kMonstersWorthBlast = 8;  // in among the defenders
// Dearer upgrades are bought only with points that the blast can spare.
constexpr int kDearestUpgradeBeforeSaving = 40;
constexpr int kPickupsWorthTap = 4;

// A wall that holds, then damage; any that is not listed comes last.
constexpr std::array kFavouriteBuffs{15, 17, 25, 10, 8,  28, 24, 19, 21, 3, 11, 26,
                                     2,  14, 13, 22, 16, 27, 9,  23, 5,  4, 6,  7};

// Guards in front, throwers behind them and archers at the back, spread out so that nothing walks past on a flank.
constexpr std::array kGuardSlots{2, 0, 4, 1, 3, 7, 5, 9, 6, 8, 12, 10, 14, 11, 13};
constexpr std::array kThrowerSlots{6, 8, 5, 9, 7, 12, 10, 14, 11, 13, 2, 0, 4, 1, 3};
constexpr std::array kArcherSlots{10, 14, 12, 11, 13, 7, 5, 9, 6, 8, 2, 0, 4, 1, 3};

const NightPanelUI& Night() {
    return *NightPanelUI::Instance;
}

Node* FreeSlotFor(const YuanGongInfo& member) {
    const EM_AtkType role = Squad::RoleOf(member);
    for (const int index : role == EM_AtkType::dao   ? kGuardSlots
                           : role == EM_AtkType::pao ? kThrowerSlots
                                                     : kArcherSlots) {
        Node& slot = Night().JianZhaoGroup->Child(index);
        if (!slot.Require<JianZaoButton>().Occupied()) return &slot;
    }
    return nullptr;
}

// The caption ends in the price.
int PriceOn(std::string_view caption) {
    const std::string& text = Night().GetNode().At<Text>(caption).GetText();
    return std::stoi(text.substr(text.find_first_of("0123456789")));
}

std::ptrdiff_t RankOf(const BuffItem* card) {
    const std::string& title = card->GetNode().At<Text>("txtTitle").GetText();
    const auto* buff = Data().mFightSkill.First([&](const auto& row) { return row.SkillName == title; });
    return std::ranges::find(kFavouriteBuffs, buff->Id) - kFavouriteBuffs.begin();
}

}  // namespace

bool NightWatch::Act() {
    if (!nightfall_) {
        nightfall_ = Clock::GameSteps();
        tutorialNight_ = Market().IsFirstGame && Market().CurrentDay == 0;
    }
    if (Hesitates() || KeepsPace()) return false;
    if (Node* skill = SkillToUse()) {
        if (finger_.Tap(*skill)) ++skillsUsed_;
        return true;
    }
    for (const auto choose :
         {&NightWatch::StepTowardsFullGrid, &NightWatch::UpgradeToBuy, &NightWatch::SlotForMorale}) {
        if (Node* control = (this->*choose)()) {
            const std::int64_t tapped = Clock::GameSteps();
            finger_.Tap(*control);
            const auto placed = std::ssize(NightManager::Instance().BattleYuanGong);
            if (placed > std::exchange(placed_, placed)) lastPlacement_ = tapped;
            return true;
        }
    }
    return false;
}

void NightWatch::PickBuff(const Node& panel) {
    std::vector<BuffItem*> cards = panel.GetAll<BuffItem>();
    std::erase_if(cards, [](const BuffItem* card) { return !card->IsShown(); });
    finger_.Tap(std::ranges::min(cards, {}, RankOf)->GetNode());
}

float NightWatch::SecondsSince(std::int64_t step) const {
    return static_cast<float>(Clock::GameSteps() - step) * Clock::kStep;
}

bool NightWatch::GridIsFull() const {
    const NightManager& roster = NightManager::Instance();
    return std::ssize(roster.BattleYuanGong) >= NightPanelUI::DefenderLimit() || roster.Temp_List.empty();
}

// The tutorial shows where to put the first people, so it leaves no time to wonder.
bool NightWatch::Hesitates() const {
    if (tutorialNight_ || !NightManager::Instance().BattleYuanGong.empty()) return false;
    return SecondsSince(*nightfall_) < habits_.hesitateSeconds;
}

// A placement takes two taps, so the pick comes a tap before the pace is up.
bool NightWatch::KeepsPace() {
    // A knock-out frees a place.
    placed_ = std::min(placed_, std::ssize(NightManager::Instance().BattleYuanGong));
    if (tutorialNight_ || !lastPlacement_ || GridIsFull()) return false;
    return SecondsSince(*lastPlacement_) + Finger::kSecondsBetweenTaps < habits_.paceSeconds;
}

Node* NightWatch::SkillToUse() const {
    if (Night().Defeat_Num < kSkillCost) return nullptr;
    const float front = Night().JianZhaoGroup->CanvasRect().high.y + kPixelsPerUnit;
    const auto close = std::ranges::count_if(
        Night().mMonsterList, [&](const MonsterCtr* monster) { return monster->GetNode().CanvasPosition().y < front; });
    return close >= kMonstersWorthBlast ? &Night().GetNode().At("Btn_AOE") : nullptr;
}

// Pick somebody, revive them if need be, and put them down.
Node* NightWatch::StepTowardsFullGrid() const {
    const NightManager& roster = NightManager::Instance();
    if (GridIsFull()) return nullptr;
    if (roster.IsFound_Role) return FreeSlotFor(*roster._Info);
    if (roster._Info) return &Night().Btn_Resume->GetNode();

    StaffList placed;
    for (const auto& [slot, member] : roster.BattleYuanGong) placed.push_back(member);
    const auto worth = [&](const BattleIconItem* icon) { return Squad::WorthTo(placed, *icon->_info, habits_); };
    const auto fits = [&](const BattleIconItem* icon) { return worth(icon) > 0 && FreeSlotFor(*icon->_info); };
    // A newcomer takes the people as the roster shows them, from the left, and puts each where the tutorial put its
    // kind; the careful player weighs them first.
    if (habits_.paceSeconds > 0) {
        const auto next = std::ranges::find_if(roster.Temp_List, fits);
        return next == roster.Temp_List.end() ? nullptr : &(*next)->GetNode();
    }
    const BattleIconItem* best = std::ranges::max(roster.Temp_List, {}, worth);
    return fits(best) ? &best->GetNode() : nullptr;
}

Node* NightWatch::UpgradeToBuy() const {
    const int attack = PriceOn("Txt_Attack_Const"), speed = PriceOn("Txt_Speed_Const");
    const int price = std::min(attack, speed);
    const bool saving = price > kDearestUpgradeBeforeSaving && MonsterManager::Instance().MaxWave > 3 * kSkillCost / 2;
    if (Night().Defeat_Num < price + (saving ? kSkillCost : 0)) return nullptr;
    return &Night().GetNode().At(attack <= speed ? "Btn_Add_Attack" : "Btn_Add_Speed");
}

Node* NightWatch::SlotForMorale() const {
    const auto pickups = std::ranges::count_if(Night().MoraleContent->Children(), &Node::IsActive);
    if (pickups < kPickupsWorthTap) return nullptr;
    return &Night().JianZhaoGroup->Child(0);
}
