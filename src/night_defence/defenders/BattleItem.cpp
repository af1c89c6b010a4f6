/*
 * Carries a staff member through a night on the grid: taking on stats, attacking, being hurt or
 * healed, and leaving when knocked out. SetNameHpInfo loads the member's values and start buffs
 * into an object that may be reused from the pool. Update then counts up to the attack interval,
 * and OnAttackDue gathers the monsters in range before handing over to ItemAttack. Damage enters
 * through Hert, and KnockOut takes the member off the grid and returns them to the roster as hurt.
 */
#include "night_defence/defenders/BattleItem.h"

#include <cmath>

#include "core/audio/MusicHelper.h"
#include "core/flow/GameUI.h"
#include "core/resources/LoadedObject.h"
#include "core/tables/DataManager.h"
#include "engine/base/Format.h"
#include "engine/layout/Binder.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "night_defence/buffs/BuffManager.h"
#include "night_defence/monsters/MonsterCtr.h"
#include "night_defence/roster/NightManager.h"
#include "night_defence/screen/NightPanelUI.h"

namespace {

// Multiplies hit points and attack but divides the attack interval, so 1.3 seconds becomes 1.
constexpr float kStartBuffFactor = 1.3f;
constexpr float kHealSkillShare = 0.5f;
constexpr float kFlashTime = 0.2f;
constexpr float kPoseTime = 0.18f;
constexpr int kIdleFrame = 0, kAttackFrame = 1;

float StaffAttr(EM_StaffAttrType attribute, const YuanGongInfo& member) {
    return static_cast<float>(DataManager::GetStaffAttr(attribute, member));
}

}  // namespace

int NightHitPoints(const YuanGongInfo& member) {
    const float hitPoints = StaffAttr(EM_StaffAttrType::hp, member);
    const bool defence = BuffManager::Instance->HasStartBuff(StartBuff::kDefence);
    // Adding 0.5 before the cast rounds to the nearest whole number: 102 becomes 132.6, then 133.
    return static_cast<int>(defence ? hitPoints * kStartBuffFactor + 0.5f : hitPoints);
}

void BattleItem::Bind(Binder& binder) {
    BIND(TxtName, TxtHp, Txt_Level, Img_Icon, ImgType, fill_Hp, Figure, HintHighLight, Portrait);
}

void BattleItem::Awake() {
    HintHighLight->OnClick(this, &BattleItem::OnHealFrameTapped);
}

// It may come from the pool, as its last member left it.
void BattleItem::OnEnable() {
    // Gives the first attack a head start: an interval of 1.5 leaves 0.5 to wait, and one of 1 or
    // less is due at the first running update. Later attacks count from 0.
    CurrentAttackTime = 1;
    // Keeps the last member's bonuses from passing to the next. AtkSpeed is not recomputed here;
    // that happens in SetNameHpInfo.
    fAtkAc2Add = speedUpgrade_ = haste_ = 0;
    AttackTarget = nullptr;
    Figure->SetFrame(kIdleFrame);
    Figure->SetColour({});
    Img_Icon->SetColour({});
    HideHintFrame();
}

// The record is shared, not copied, so the hurt mark that KnockOut sets reaches its other holders
// too.
void BattleItem::SetNameHpInfo(std::shared_ptr<YuanGongInfo> info, int Index) {
    mYuanGongInfo = std::move(info);
    const YuanGongInfo& member = *mYuanGongInfo;
    _Index = Index;
    atkType = member.atkType;
    CurrentHp = MaxHp = static_cast<float>(NightHitPoints(member));
    BulletGongJiLi = StaffAttr(EM_StaffAttrType::attack, member);
    AttackJuLi = member.atkDistance;
    fAtkSpeedOrg = member.atkSpeed;
    AddDamageBySelf = StaffAttr(EM_StaffAttrType::CollateralDamageBySelf, member);
    AddDamageByTarget = StaffAttr(EM_StaffAttrType::CollateralDamageByTarget, member);

    const BuffManager& buffs = *BuffManager::Instance;
    // Attack is cut rather than rounded: 15 becomes 19.5, then 19.
    if (buffs.HasStartBuff(StartBuff::kAttack)) BulletGongJiLi = std::trunc(BulletGongJiLi * kStartBuffFactor);
    if (buffs.HasStartBuff(StartBuff::kSpeed)) fAtkSpeedOrg /= kStartBuffFactor;
    RefreshInterval();
    ShowMember();
}

void BattleItem::ShowMember() {
    TxtName->SetText(Data().GetYuanGongName(mYuanGongInfo->Name));
    Txt_Level->SetText(Format("Lv.{0}", mYuanGongInfo->Level));
    Img_Icon->SetPicture(mYuanGongInfo->IconPath);
    Portrait->SetActive(Data().bIsShowHead);
    ImgType->SetPicture(DataManager::AtkType_Icon(atkType));
    Figure->SetPicture(Format("Art/Night/Defender{0}", static_cast<int>(atkType)));
    UpdateHp();
}

void BattleItem::UpdateHp() {
    // Only the text drops the fraction; 12.7 hit points read as 12 while the bar keeps the exact
    // share.
    TxtHp->SetText(Format("{0}/{1}", std::floor(CurrentHp), MaxHp));
    fill_Hp->SetFill(CurrentHp / MaxHp);
}

void BattleItem::Heal(float hitPoints) {
    // Healing stops at the maximum: 90 of 100 plus 30 gives 100.
    CurrentHp = std::min(CurrentHp + hitPoints, MaxHp);
    UpdateHp();
}

void BattleItem::Hert(float HertNumber) {
    // Further hits on a fallen defender are ignored, so KnockOut does not run twice for one fall.
    // Reaching exactly 0 counts as a fall.
    if (CurrentHp <= 0) return;
    CurrentHp -= HertNumber;
    if (CurrentHp <= 0) return KnockOut();
    FlashRed();
    UpdateHp();
}

void BattleItem::FlashRed() {
    for (Image* picture : {Figure.Get(), Img_Icon.Get()}) {
        // Ends the previous flash first, so that hits in quick succession do not run competing
        // tints.
        picture->GetNode().KillTweens();
        Tween::Tint(*picture, {1, 0, 0, 1}, kFlashTime).OnComplete([picture] { picture->SetColour({}); });
    }
}

void BattleItem::KnockOut() {
    NightPanelUI& night = *NightPanelUI::Instance;
    NightManager& roster = NightManager::Instance();
    night.ShowEffect("Effect/KnockOut", GetNode().WorldPosition());
    // The steps below still read this object's members, so the push must leave it alive.
    LoadedObject::PushObject(GetNode());
    // The defender leaves both the list and the dictionary before the panel is refreshed, so the
    // refresh finds the place already vacated.
    std::erase_if(roster.lstBatlleItems, [this](const BattleItem* defender) { return defender == this; });
    roster.BattleYuanGong.erase(KeyOf(_Index));
    night.UpdateTaMaxNum();
    if (roster.IsFound_Role) night.Highlight_Image();

    // The record is marked hurt before recovery starts and before its new roster icon is made from
    // it.
    mYuanGongInfo->em_healType = EM_HealType::hert;
    GameUI::instance->Star_YuanGon_Recover(mYuanGongInfo->ID);
    roster.Genrerate_Item_No_Pool(mYuanGongInfo, *night.Content, BattleIconType::Roster);
}

void BattleItem::SetSpeedUpgrade(float percent) {
    speedUpgrade_ = percent;
    RefreshInterval();
}

void BattleItem::SetHaste(float percent) {
    haste_ = percent;
    RefreshInterval();
}

void BattleItem::RefreshInterval() {
    // Starts from the original interval each time, so repeated calls do not pile up. The two
    // bonuses compound: an interval of 2 with 25 and 60 percent becomes 1.6, then 1.
    AtkSpeed = fAtkSpeedOrg / (1 + speedUpgrade_ / 100) / (1 + haste_ / 100);
}

void BattleItem::Update() {
    // An interval of 0 means that the defender does not attack, and a pause also holds the
    // countdown.
    if (AtkSpeed == 0 || Clock::Paused()) return;
    CurrentAttackTime += Clock::Delta();
    if (CurrentAttackTime < AtkSpeed) return;
    // Time beyond the interval is dropped, and the count restarts even if no monster is in range.
    CurrentAttackTime = 0;
    OnAttackDue();
}

void BattleItem::OnAttackDue() {
    // The list is refreshed for each attack, so ItemAttack and GetPlayerAttack work from current
    // positions.
    inRange_ = MonsterCtr::Within(GetNode().WorldPosition(), SearchRadius());
    if (!inRange_.empty()) ItemAttack();
}

void BattleItem::GetPlayerAttack() {
    // A target already held is kept, even if others have come into range.
    if (AttackTarget) return;
    for (MonsterCtr* monster : inRange_) {
        if (monster) AttackTarget = monster;
    }
}

float BattleItem::AngleTo(const MonsterCtr& monster) const {
    return FiringAngle(GetNode().WorldPosition(), monster.Position());
}

Shot BattleItem::ShotOf(float damage, float angle, float speed) {
    return {.from = GetNode().WorldPosition(),
            .angle = angle,
            .speed = speed,
            .damage = damage + MaxHp * AddDamageBySelf / 100,
            .targetShare = AddDamageByTarget,
            .shooter = this};
}

void BattleItem::ShowAttack(float angle) {
    // Mirrors the figure for a positive angle; zero and negative angles keep it as drawn.
    Figure->GetNode().SetScale({angle > 0 ? -1 : 1, 1});
    Figure->SetFrame(kAttackFrame);
    // Without this, the timer of an earlier attack could cut the new pose short.
    pose_.Stop();
    pose_ = After(kPoseTime, [this] { Figure->SetFrame(kIdleFrame); });
}

void BattleItem::ShowHintFrame() {
    HintHighLight->SetActive(true);
}

void BattleItem::HideHintFrame() {
    HintHighLight->SetActive(false);
}

void BattleItem::OnHealFrameTapped() {
    PlayClick();
    // Half of the maximum, cut to a whole number: 125 gives 62. Heal still caps the result at
    // MaxHp.
    Heal(std::trunc(MaxHp * kHealSkillShare));
    NightPanelUI::Instance->ShowEffect("Effect/Heal", GetNode().WorldPosition());
    // Ends the selection after one tap, so a single use heals one defender.
    NightPanelUI::Instance->CloseHealSelection();
}
