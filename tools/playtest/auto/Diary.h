#pragma once

#include <cstdint>

#include "engine/data/Record.h"
#include "playtest/auto/Habits.h"

// One day and its night, in figures.
struct DiaryPage {
    int run = 0, day = 0;

    // At nightfall. What was earned counts from the nightfall before.
    int coinsEarned = 0, materialsEarned = 0, coins = 0, materials = 0;
    int wishCoins = 0, wishMaterials = 0;  // the price of what the player is saving for
    int shopLevel = 0, defenceLevel = 0, officeLevel = 0, staff = 0, strength = 0;
    int goods = 0;  // on the shelves and in the warehouse

    bool won = false;
    float nightSeconds = 0;
    float shopLeft = 0;  // share of its hit points
    int skillsUsed = 0;

    RECORD(run, day, coinsEarned, materialsEarned, coins, materials, wishCoins, wishMaterials, shopLevel, defenceLevel,
           officeLevel, staff, strength, goods, won, nightSeconds, shopLeft, skillsUsed)
};

// Takes the figures that the game is balanced by. No player acts on them.
class Diary {
public:
    bool NightIsOpen() const { return nightIsOpen_; }
    void OpenNight(int run, const Habits& habits);
    DiaryPage CloseNight(bool won, int skillsUsedEver);

private:
    DiaryPage page_;
    bool nightIsOpen_ = false;
    std::int64_t nightfallStep_ = 0;
    int coinsEver_ = 0, materialsEver_ = 0, skillsUsedEver_ = 0;
};
