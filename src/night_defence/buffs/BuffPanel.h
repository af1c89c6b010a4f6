#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"
#include "night_defence/buffs/Buff.h"

class BuffItem;

// The choice of three buffs that a full morale bar opens. It pauses the night.
class BuffPanel : public Component {
public:
    // Every buff that suits those on the grid and can still grow, at its next level.
    static std::vector<Buff> RanBuffs();

    void Bind(Binder& binder) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void GetBuffs();
    void GrantPlaceOnGrid();
    void LockCards(bool locked);
    Routine Wait();
    void ChooseBuff(size_t card);
    void FinishLevel();

    std::vector<Buff> lstBuffs;  // on offer
    std::array<Handle<BuffItem>, 3> cards_;
    Handle<Node> Cards, txtNumAdd;
    Vec2 pos{};  // where txtNumAdd comes to rest
};
