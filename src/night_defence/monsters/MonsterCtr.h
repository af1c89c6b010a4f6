#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Hit;
class Image;
class MonsterAttack;
class Motion;
class Text;

// Standing (stunned, frozen or recoiling), walking to the shop, closing on a target.
enum class EM_MonsterState { Default, down, attack };

// A monster's hit points and attack grow by one percent a day.
float ScaledForDay(float value, int day);

// A monster. It walks down to the shop, hits what it runs into, recoils and comes again.
class MonsterCtr : public Component {
public:
    // The living monster whose body that is, or null.
    static MonsterCtr* Of(const Collider& body);
    // The living monsters that a circle touches, oldest first. World units.
    static std::vector<ShownHandle<MonsterCtr>> Within(Vec2 centre, float radius);

    void SetMonsterInfo(float MvoeSpeed, float Attack, float MaxHp, int type, int Drop, int Morale);
    bool Alive() const { return mCurrentHp > 0 && IsShown(); }
    Vec2 Position() const;

    void Hert(float HertNumber);
    // Stuns it, if the stun buff's chance comes up.
    void Vertigo(float time);
    void SetFire(bool bIsInFire, float num);
    // Halves its speed for the rest of its life.
    void SlowDown();
    void SetFrozen(bool frozen);
    void KnockBack();
    // Carries it `offset` pixels; it does nothing else meanwhile.
    void Shove(Vec2 offset, float seconds);
    // Moves on in that state, unless it is frozen or stunned.
    void Resume(EM_MonsterState state);

    void Bind(Binder& binder) override;
    void LateUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    float mMoveSpeed = 0, mAttack = 0, mMaxHp = 0, mCurrentHp = 0;
    int monsterType = 0, mDrop = 0, mMorale = 0;
    EM_MonsterState emState = EM_MonsterState::Default;

private:
    void Move();
    Vec2 Heading(Vec2 from);
    void ShowStep(Vec2 step);
    Node* TouchedTarget() const;
    void Strike(Node& target);
    void Recoil(Vec2 offset, float seconds, EM_MonsterState next);
    void Die(int lastDamage);
    void UpdateHp();
    void SetStunned(bool stunned);
    Routine Burn(float damage);

    RoutineHandle coVertigo, coInFire;
    std::vector<ShownHandle<Node>> touching_;
    float walked_ = 0;  // world units; its legs move with it
    bool frozen_ = false, stunned_ = false, recoiling_ = false;

    Handle<Text> TxtHp;
    Handle<Image> HPLine, Figure;
    Handle<Hit> hit;
    Handle<MonsterAttack> Range;
    Handle<Motion> Gait;
    Handle<Node> Head, Ice, Stars, Flames, Tar;
};
