#pragma once

#include "meta/upgrades/BuildingCard.h"

// The defence: how many may stand on the grid, and how fast they recover.
class BattleUp : public BuildingCard {
public:
    BattleUp();

    void Bind(Binder& binder) override;

private:
    int& Level() const override;
    void ShowFigures(const Row& now, const Row& next) override;

    Handle<Text> Text_Attack, Text_Defense, Text_Recover_Time, Text_Battle_Num;
    Handle<Text> Text_Next_Attack, Text_Next_Defense, Text_Next_Recover_Time, Text_Next_Battle_Num;
};
