/*
 * A touch on a slot first collects morale and then, if a member is picked, tries to put that
 * member here. Place creates the defender that suits the member's attack type, enters it in the
 * roster and brings it up to date with the night's upgrades and buffs. A slot is known by its
 * position among its siblings, which also gives its key in BattleYuanGong, so reordering the slots
 * would change which defender belongs to which.
 */
#include "night_defence/defenders/JianZaoButton.h"

#include "core/audio/MusicHelper.h"
#include "core/flow/GameUI.h"
#include "core/resources/LoadedObject.h"
#include "engine/base/Log.h"
#include "engine/layout/Binder.h"
#include "night_defence/buffs/BuffManager.h"
#include "night_defence/roster/NightManager.h"
#include "night_defence/screen/NightPanelUI.h"

namespace {

std::string_view TemplateOf(EM_AtkType kind) {
    switch (kind) {
        case EM_AtkType::pao: return "Prefabs/ZhanDouPrefabs/PaoTaPrefabs";
        case EM_AtkType::dao: return "Prefabs/ZhanDouPrefabs/WeiQiangPrefabs";
        default: return "Prefabs/ZhanDouPrefabs/BattlePrefabs";
    }
}

}  // namespace

void JianZaoButton::Bind(Binder& binder) {
    BIND(Time);
}

int JianZaoButton::Index() const {
    return static_cast<int>(GetNode().SiblingIndex());
}

// The slot keeps no flag of its own: it is free again as soon as the roster drops the entry under
// its key.
bool JianZaoButton::Occupied() const {
    return NightManager::Instance().BattleYuanGong.contains(KeyOf(Index()));
}

void JianZaoButton::OnPointerDown(const PointerEvent&) {
    CollectMorale();
    if (NightManager::Instance().IsFound_Role) PlacePicked();
}

void JianZaoButton::CollectMorale() {
    // The exchange reads and clears the flag in one step, so further touches collect nothing until
    // Time seconds have passed.
    if (!std::exchange(bIsCanFly, false)) return;
    NightPanelUI::Instance->MoraleFly();
    After(Time, [this] { bIsCanFly = true; });
}

void JianZaoButton::PlacePicked() {
    NightManager& roster = NightManager::Instance();
    PlayClick();
    if (Occupied()) {
        GameUI::ShowPop("格子已占用");
    } else if (std::ssize(roster.BattleYuanGong) >= NightPanelUI::DefenderLimit()) {
        GameUI::ShowPop("建筑超过最大建筑值");
    } else {
        Place(roster._Info);
    }
    // A refused member is dropped as well and must be picked again. After a successful placement
    // Place has already done this.
    roster.DropPick();
}

BattleItem& JianZaoButton::Place(std::shared_ptr<YuanGongInfo> member) {
    NightManager& roster = NightManager::Instance();
    Log::Info("{}", Index());

    auto& defender = LoadedObject::GetObject<BattleItem>(TemplateOf(member->atkType), GetNode());
    defender.SetNameHpInfo(member, Index());
    roster.lstBatlleItems.emplace_back(&defender);
    // Read before the move below, which leaves `member` empty.
    const int id = member->ID;
    roster.BattleYuanGong.emplace(KeyOf(Index()), std::move(member));
    roster.UpDate_List_Item(id);
    roster.DropPick();
    NightPanelUI::Instance->UpdateTaMaxNum();
    // Comes after the roster entries, since two of the guard buffs depend on how many guards there
    // are.
    Buff_Add(defender);
    return defender;
}

// A late arrival gets the upgrades and buffs that the night has brought so far.
void JianZaoButton::Buff_Add(BattleItem& defender) {
    const NightPanelUI& night = *NightPanelUI::Instance;
    // This adds to the attack, so a second run for the same defender would count the upgrade
    // twice.
    defender.BulletGongJiLi += static_cast<float>(night.Add_Attack_Number);
    defender.SetSpeedUpgrade(night.Add_Speed_Number);
    for (int id : {BuffId::kRegeneration, BuffId::kAttack, BuffId::kWideSplash}) BuffManager::Instance->DoAction(id);
    defender.CatchUpWithBuffs();
}
