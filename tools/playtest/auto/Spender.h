#pragma once

#include <string_view>

#include "playtest/auto/Wish.h"

class Finger;
class Node;

// Carries the careful player's wishes out in the building, staff and recruitment windows.
class Spender {
public:
    Spender(Finger& finger, const Habits& habits) : finger_(finger), habits_(habits) {}

    // Makes one visit to a window and leaves it open; false when there is nothing to buy or give.
    bool Spend();

private:
    void Upgrade(std::string_view tab);
    void Train();
    bool GiveGifts();
    void Hire(const YuanGongInfo& candidate);
    void Dismiss(const YuanGongInfo& member);
    void PostNotice(RecruitType type);
    bool Select(const Node& list, const YuanGongInfo& member);

    Finger& finger_;
    const Habits& habits_;
};
