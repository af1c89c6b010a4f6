#include "night_defence/buffs/BuffManager.h"

#include <array>
#include <cmath>

#include "engine/base/Log.h"
#include "night_defence/defenders/JianTaItem.h"
#include "night_defence/defenders/PaoTaItem.h"
#include "night_defence/defenders/WeiQiangItem.h"
#include "night_defence/roster/NightManager.h"
#include "night_defence/screen/NightPanelUI.h"
#include "night_defence/shop/MarKetHp.h"

namespace {

template <class Kind>
std::vector<Kind*> OnGrid() {
    return NightManager::Instance().Defenders<Kind>();
}

MarKetHp* ShopGun() {
    if (!MarKetHp::Instance) Log::Error("超市呢？");
    return MarKetHp::Instance;
}

}  // namespace

void BuffManager::Take(const Buff& buff) {
    dicBuffsIn[buff.buffID] = buff;
    DoAction(buff.buffID);
}

const Buff* BuffManager::Held(int id) const {
    const auto found = dicBuffsIn.find(id);
    return found == dicBuffsIn.end() ? nullptr : &found->second;
}

float BuffManager::StrengthOf(int id) const {
    const Buff* buff = Held(id);
    return buff ? buff->Strength() : 0;
}

void BuffManager::DoAction(int id) {
    using B = BuffManager;
    static constexpr std::array kEffects{&B::DoAc1,  &B::DoAc2,  &B::DoAc3,  &B::DoAc4,  &B::DoAc5,  &B::DoAc6,
                                         &B::DoAc7,  &B::DoAc8,  &B::DoAc9,  &B::DoAc10, &B::DoAc11, &B::DoAc12,
                                         &B::DoAc13, &B::DoAc14, &B::DoAc15, &B::DoAc16, &B::DoAc17, &B::DoAc18,
                                         &B::DoAc19, &B::DoAc20, &B::DoAc21, &B::DoAc22, &B::DoAc23, &B::DoAc24,
                                         &B::DoAc25, &B::DoAc26, &B::DoAc27, &B::DoAc28, &B::DoAc29};

    const Buff* buff = Held(id);
    if (buff && id >= 1 && id <= std::ssize(kEffects)) (this->*kEffects[id - 1])(*buff);
}

bool BuffManager::Estimate_Have_Team() {
    return OnGrid<WeiQiangItem>().size() > 1;
}

void BuffManager::UpdateArcherCommonBuff() {
    const std::vector<JianTaItem*> archers = OnGrid<JianTaItem>();
    for (JianTaItem* archer : archers) archer->fAddDisByArcherNum = static_cast<float>(archers.size());
}

// Everyone regenerates one hit point a level.
void BuffManager::DoAc1(const Buff& buff) {
    Ac1.Stop();
    Ac1 = StartRoutine(Regenerate(static_cast<float>(buff.nCurrentLevel), buff.value3));
}

Routine BuffManager::Regenerate(float hitPoints, float interval) {
    while (Held(BuffId::kRegeneration)) {
        co_await Seconds(interval);
        for (BattleItem* defender : OnGrid<BattleItem>()) defender->Heal(hitPoints);
    }
}

// More attack.
void BuffManager::DoAc2(const Buff& buff) {
    for (BattleItem* defender : OnGrid<BattleItem>()) defender->fAtkAc2Add = buff.Strength();
}

// More places on the grid.
void BuffManager::DoAc3(const Buff& buff) {
    nBuffMaxUpStaff = buff.nCurrentLevel;
    NightPanelUI::Instance->UpdateTaMaxNum();
}

// The shop may fire at everything in range.
void BuffManager::DoAc4(const Buff& buff) {
    if (MarKetHp* gun = ShopGun()) gun->nAOEPer = buff.value3;
}

// The shop fires at three monsters.
void BuffManager::DoAc5(const Buff&) {
    if (MarKetHp* gun = ShopGun()) gun->bIsAddTarget = true;
}

// The shop may fire twice.
void BuffManager::DoAc6(const Buff& buff) {
    if (MarKetHp* gun = ShopGun()) gun->fDoubleShootPer = buff.value3;
}

// The shop's arrows may pierce.
void BuffManager::DoAc7(const Buff& buff) {
    if (MarKetHp* gun = ShopGun()) gun->fChuanTouPer = buff.value3;
}

// Wider splashes.
void BuffManager::DoAc8(const Buff& buff) {
    fPaoEffScale = (buff.Strength() + 100) / 100;
}

// Splashes stun.
void BuffManager::DoAc9(const Buff& buff) {
    fVertigoPer = buff.Chance();
    fVertigoTime = buff.Stepped() / 100;
}

// Throwers reach further and hit harder.
void BuffManager::DoAc10(const Buff& buff) {
    for (PaoTaItem* thrower : OnGrid<PaoTaItem>()) {
        if (buff.nCurrentLevel == 1) thrower->AttackJuLi += buff.value2;
        thrower->fAtkAc10Add = buff.Strength();
    }
}

// Throwers reach further and throw faster.
void BuffManager::DoAc11(const Buff& buff) {
    for (PaoTaItem* thrower : OnGrid<PaoTaItem>()) {
        if (buff.nCurrentLevel == 1) thrower->AttackJuLi += buff.value2;
        thrower->SetHaste(buff.Strength());
    }
}

// Kills by splash earn a free throw.
void BuffManager::DoAc12(const Buff&) {
    bIsImmShoot = true;
}

// A second shell may follow the first.
void BuffManager::DoAc13(const Buff&) {
    bIsPaoDoubleShoot = true;
}

// Splashes may hit much harder.
void BuffManager::DoAc14(const Buff& buff) {
    fPaoDoubleDamagePer = buff.Chance();
    fPaoBigDamagePer = buff.value1;
}

// Guards take less damage.
void BuffManager::DoAc15(const Buff&) {
    for (WeiQiangItem* guard : OnGrid<WeiQiangItem>()) guard->Is_Damage = true;
}

// Guards regenerate.
void BuffManager::DoAc16(const Buff&) {
    for (WeiQiangItem* guard : OnGrid<WeiQiangItem>()) guard->Star_Add_HP();
}

// Guards in company take less damage still.
void BuffManager::DoAc17(const Buff&) {
    for (WeiQiangItem* guard : OnGrid<WeiQiangItem>()) guard->Is_Lone_Wolf = Estimate_Have_Team();
}

// A guard on its own knocks monsters back.
void BuffManager::DoAc18(const Buff&) {
    for (WeiQiangItem* guard : OnGrid<WeiQiangItem>()) guard->Is_repel = !Estimate_Have_Team();
}

// Guards put their weight into the punch.
void BuffManager::DoAc19(const Buff&) {
    for (WeiQiangItem* guard : OnGrid<WeiQiangItem>()) guard->Is_Strange_power = true;
}

// Guards toughen with every hit they take.
void BuffManager::DoAc20(const Buff&) {
    for (WeiQiangItem* guard : OnGrid<WeiQiangItem>()) guard->Is_Endure = true;
}

// Guards grow, compounding with every choice.
void BuffManager::DoAc21(const Buff& buff) {
    for (WeiQiangItem* guard : OnGrid<WeiQiangItem>()) {
        guard->GrowMaxHp(buff.value1);
        guard->Heal(std::floor(buff.value1 / 100 * guard->MaxHp));
        Log::Info("盾兵生命上限 {}", guard->MaxHp);
    }
}

// Wider punches.
void BuffManager::DoAc22(const Buff&) {
    for (WeiQiangItem* guard : OnGrid<WeiQiangItem>()) guard->Is_Huge = true;
}

// A kill speeds its archer up.
void BuffManager::DoAc23(const Buff& buff) {
    fArcherSpeed = buff.Strength();
}

// Archers hit harder.
void BuffManager::DoAc24(const Buff& buff) {
    for (JianTaItem* archer : OnGrid<JianTaItem>()) archer->fAddDamage = buff.Strength();
}

// A fan of piercing arrows, one for each level.
void BuffManager::DoAc25(const Buff& buff) {
    fPenetratePer = buff.value1;
}

// Archers may shoot twice.
void BuffManager::DoAc26(const Buff& buff) {
    for (JianTaItem* archer : OnGrid<JianTaItem>()) archer->fDoubleShootPer = buff.Chance();
}

// Archers may shoot at everything in range.
void BuffManager::DoAc27(const Buff& buff) {
    fAOEPer = buff.Stepped();
}

// Fire arrows.
void BuffManager::DoAc28(const Buff& buff) {
    fFireCircalPer = buff.Stepped();
}

// Heals everyone at once.
void BuffManager::DoAc29(const Buff& buff) {
    for (BattleItem* defender : OnGrid<BattleItem>()) {
        const float healed = std::trunc(defender->CurrentHp + defender->MaxHp * buff.value1 / 100 + 0.5f);
        defender->Heal(healed - defender->CurrentHp);
    }
}
