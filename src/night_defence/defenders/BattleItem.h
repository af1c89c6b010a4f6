#pragma once

#include <memory>
#include <vector>

#include "core/tables/Ids.h"
#include "engine/scene/Component.h"
#include "night_defence/projectiles/Shot.h"

class Button;
class Image;
class MonsterCtr;
class Text;
struct YuanGongInfo;

// The member's hit points as tonight's start buff makes them.
int NightHitPoints(const YuanGongInfo& member);

// A member of staff on the defence grid.
class BattleItem : public Component {
public:
    void SetNameHpInfo(std::shared_ptr<YuanGongInfo> info, int Index);
    // Takes on the held buffs of its own kind, as one who was there when they were chosen.
    virtual void CatchUpWithBuffs() {}

    // A monster has run into it.
    virtual void OnStruck(float attack) { Hert(attack); }
    virtual void Hert(float HertNumber);
    // Never above the maximum.
    void Heal(float hitPoints);
    void UpdateHp();

    // The attack interval has two factors besides the start buff, and neither may undo the other. Both in percent.
    void SetSpeedUpgrade(float percent);
    void SetHaste(float percent);
    virtual void ItemAttack() { GetPlayerAttack(); }

    // The frame to tap for the heal skill.
    virtual void ShowHintFrame();
    void HideHintFrame();

    void Bind(Binder& binder) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    std::shared_ptr<YuanGongInfo> mYuanGongInfo;
    EM_AtkType atkType = EM_AtkType::gong;
    int _Index = 0;  // its slot
    float CurrentHp = 0, MaxHp = 0;
    float BulletGongJiLi = 0;                          // attack
    float AtkSpeed = 0;                                // seconds between attacks; 0: never
    float AttackJuLi = 1;                              // attack distance
    float AddDamageBySelf = 0, AddDamageByTarget = 0;  // percent of its own and of the target's maximum hit points
    float fAtkAc2Add = 0;                              // percent, from buff 2

protected:
    // Once every attack interval.
    virtual void OnAttackDue();
    virtual float SearchRadius() const { return AttackJuLi * 0.5f; }
    // Keeps a living target, or else takes the last monster found.
    void GetPlayerAttack();
    float AngleTo(const MonsterCtr& monster) const;
    // A shot of its own, with the damage that its traits add.
    Shot ShotOf(float damage, float angle, float speed);
    // Turns the figure to the shot and plays its attack pose.
    void ShowAttack(float angle);

    std::vector<ShownHandle<MonsterCtr>> inRange_;  // at the last search
    ShownHandle<MonsterCtr> AttackTarget;

private:
    void ShowMember();
    void RefreshInterval();
    void FlashRed();
    void KnockOut();
    void OnHealFrameTapped();

    float CurrentAttackTime = 1;
    float fAtkSpeedOrg = 0;  // the interval with the start buff alone
    float speedUpgrade_ = 0, haste_ = 0;
    RoutineHandle pose_;

    Handle<Text> TxtName, TxtHp, Txt_Level;
    Handle<Image> Img_Icon, ImgType, fill_Hp, Figure;
    Handle<Button> HintHighLight;
    Handle<Node> Portrait;
};
