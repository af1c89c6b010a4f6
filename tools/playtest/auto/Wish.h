#pragma once

#include <optional>

#include "core/save/Records.h"
#include "playtest/auto/Habits.h"

// Something that the careful player would buy.
struct Wish {
    enum class Kind { Shop, Defences, Office, Training, Hire, Notice };

    bool Affordable() const;

    Kind kind{};
    int coins = 0, materials = 0;
    float reluctance = 0;                    // its price, weighed against the good it does
    std::shared_ptr<YuanGongInfo> member{};  // to train or to hire
    RecruitType notice{};
};

// The one it is least reluctant about, whether it can pay yet or has to save up.
std::optional<Wish> NextWish(const Habits& habits);

// Who has to leave before another can be hired; null while there is room.
std::shared_ptr<YuanGongInfo> WhoMakesRoom(const Habits& habits);

// The place, among the careers on offer, of the one that `member` should awaken into.
size_t CareerChoice(const YuanGongInfo& member, const Habits& habits);
