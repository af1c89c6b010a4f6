/*
 * Sets a monster up for a new life, takes its damage and keeps the states that hold it still.
 * SetMonsterInfo must run at the start of each life, because the object goes back to a pool on
 * death. Damage goes through Hert, which either shows the loss or hands over to Die for the
 * rewards. Freezing and stunning have separate flags, and Resume refuses to set the monster going
 * while either is on.
 */
#include "night_defence/monsters/MonsterCtr.h"

#include <algorithm>

#include "business_day/MainManager.h"
#include "core/resources/LoadedObject.h"
#include "core/save/LocalDataMgr.h"
#include "core/tables/DataManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/layout/Binder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Motion.h"
#include "engine/widgets/Text.h"
#include "night_defence/buffs/BuffManager.h"
#include "night_defence/monsters/Hit.h"
#include "night_defence/monsters/MonsterAttack.h"
#include "night_defence/night_end/BattleDropManager.h"
#include "night_defence/screen/NightPanelUI.h"

// 200 on day 15 becomes 230.
float ScaledForDay(float value, int day) {
    return value + static_cast<float>(day) / 100 * value;
}

MonsterCtr* MonsterCtr::Of(const Collider& body) {
    auto* monster = body.GetNode().Get<MonsterCtr>();
    return monster && monster->Alive() ? monster : nullptr;
}

std::vector<ShownHandle<MonsterCtr>> MonsterCtr::Within(Vec2 centre, float radius) {
    std::vector<ShownHandle<MonsterCtr>> monsters;
    for (const Collider* body : Physics::OverlapCircle(centre, radius, "Monster")) {
        if (MonsterCtr* monster = Of(*body)) monsters.emplace_back(monster);
    }
    return monsters;
}

void MonsterCtr::Bind(Binder& binder) {
    BIND(TxtHp, HPLine, hit, Range, Gait, Figure, Head, Ice, Stars, Flames, Tar);
}

void MonsterCtr::SetMonsterInfo(float MvoeSpeed, float Attack, float MaxHp, int type, int Drop, int Morale) {
    mMoveSpeed = MvoeSpeed;
    mAttack = Attack + Attack * static_cast<float>(Market().CurrentDay) / 100;
    mMaxHp = mCurrentHp = ScaledForDay(MaxHp, Market().CurrentDay);
    monsterType = type;
    mDrop = Drop;
    mMorale = Morale;
    emState = EM_MonsterState::down;
    UpdateHp();

    // It may come from the pool, as its last life left it.
    frozen_ = stunned_ = recoiling_ = false;
    touching_.clear();
    for (Node* mark : {Ice.Get(), Stars.Get(), Flames.Get(), Tar.Get(), &hit->GetNode()}) mark->SetActive(false);
    Figure->GetNode().glow = 0;
    Head->SetActive(Data().bIsShowHead);
}

Vec2 MonsterCtr::Position() const {
    return GetNode().WorldPosition();
}

void MonsterCtr::UpdateHp() {
    // Both numbers are cut to whole ones, so a monster with half a hit point left shows 0 and is
    // still alive.
    TxtHp->SetText(fmt::format("{}/{}", static_cast<int>(mCurrentHp), static_cast<int>(mMaxHp)));
    HPLine->SetFill(mCurrentHp / mMaxHp);
}

void MonsterCtr::Hert(float HertNumber) {
    // Several hits can land on the same monster; without this, those after the deadly one would
    // pay out its rewards again.
    if (!Alive()) return;
    if (HertNumber < 0) Log::Error("检查为何伤害为负");

    // Fractions are dropped: a hit of 7.8 takes 7, and one below 1 takes nothing.
    const int damage = static_cast<int>(HertNumber);
    mCurrentHp -= static_cast<float>(damage);
    if (mCurrentHp <= 0) return Die(damage);

    hit->Init(damage);
    Tween::Flash(Figure->GetNode());
    UpdateHp();
}

void MonsterCtr::Die(int lastDamage) {
    NightPanelUI& night = *NightPanelUI::Instance;
    // From here on Alive() is false, so a further Hert during the steps below returns at once.
    mCurrentHp = 0;
    BattleDropManager::Instance().Monster_Drop(mDrop);
    MainManager::Instance().Monster_Prestige(monsterType);
    night.DropMorale(mMorale, Position());
    // The last number appears on the death effect, as the monster's own Hit disappears together
    // with it.
    night.ShowEffect("Effect/MonsterDeath", Position()).At<Hit>("hit").Init(lastDamage);
    night.CountKill(*this);
    // Comes last, because the steps above still need the monster and its position.
    LoadedObject::PushObject(GetNode());
}

void MonsterCtr::Resume(EM_MonsterState state) {
    if (!frozen_ && !stunned_) emState = state;
}

void MonsterCtr::SlowDown() {
    // However often it is slowed, it must still arrive, or the night would never end.
    constexpr float kSlowest = 0.08f;
    // A speed of 0.5 goes to 0.25, 0.125 and then 0.08, where it stays. The inner min is for a
    // monster that is slower from the start: at 0.05 it keeps 0.05 and is not sped up to the
    // limit.
    mMoveSpeed = std::max(mMoveSpeed / 2, std::min(mMoveSpeed, kSlowest));
    Tar->SetActive(true);
}

void MonsterCtr::SetFrozen(bool frozen) {
    frozen_ = frozen;
    Ice->SetActive(frozen);
    if (frozen) emState = EM_MonsterState::Default;
    // Does nothing while the monster is frozen or still stunned. In the middle of a shove the
    // state changes, but recoiling_ keeps it from walking until the tween ends.
    Resume(EM_MonsterState::down);
}

void MonsterCtr::Vertigo(float time) {
    // An older countdown would cut the new stun short. Each call settles the matter anew, so a
    // roll that fails also ends a stun still running.
    coVertigo.Stop();
    const bool stuns = BuffManager::Instance->fVertigoPer >= static_cast<float>(Random::Range(0, 100));
    SetStunned(stuns);
    if (stuns) coVertigo = After(time, [this] { SetStunned(false); });
}

void MonsterCtr::SetStunned(bool stunned) {
    stunned_ = stunned;
    Stars->SetActive(stunned);
    if (stunned) emState = EM_MonsterState::Default;
    Resume(EM_MonsterState::down);
}

void MonsterCtr::SetFire(bool bIsInFire, float num) {
    // Burns do not stack: the new one replaces the old, with its own damage.
    coInFire.Stop();
    Flames->SetActive(bIsInFire);
    if (bIsInFire) coInFire = StartRoutine(Burn(num));
}

Routine MonsterCtr::Burn(float damage) {
    // The buff is looked up again before every round, so the burning stops once it is no longer
    // held.
    while (const Buff* fire = BuffManager::Instance->Held(BuffId::kFireArrows)) {
        // value2 is in hundredths of a second: 50 burns twice a second.
        const float interval = fire->value2 / 100;
        Hert(damage);
        co_await Seconds(interval);
    }
}
