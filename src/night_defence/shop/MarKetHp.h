#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Image;
class MonsterCtr;
class Text;
struct BuildingUpgradesData;

// The shop at night: its hit points, and the gun on its roof.
class MarKetHp : public Component {
public:
    static inline Handle<MarKetHp> Instance;

    // The shop loses that many hit points.
    void Set_Hp(int Number);
    void ItemAttack();

    void Bind(Binder& binder) override;
    void Awake() override { Instance = this; }
    void OnEnable() override;
    void Update() override;

    float BulletGongJiLi = 0;
    float AtkSpeed = 0;  // seconds between shots; 0: no gun
    // From buffs 4 to 7; the chances are in percent.
    float nAOEPer = 0, fDoubleShootPer = 0, fChuanTouPer = 0;
    bool bIsAddTarget = false;

private:
    void SetNameHpInfo(const BuildingUpgradesData& row);
    void Up_Date_Text();
    static void Fall();
    void Shoot();

    float AttackJuLi = 1, BulletMoveSpeed = 0;
    float CurrentAttackTime = 1;
    std::vector<ShownHandle<MonsterCtr>> inRange_;
    ShownHandle<MonsterCtr> AttackTarget;

    Handle<Text> CurrentHP;
    Handle<Image> imgHp, Building;
    Handle<Node> Gun;
};
