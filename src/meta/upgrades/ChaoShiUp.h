#pragma once

#include "meta/upgrades/BuildingCard.h"

// The supermarket: its walls, its gun, its customers, its shelves and its room for staff.
class ChaoShiUp : public BuildingCard {
public:
    ChaoShiUp();

    void Bind(Binder& binder) override;

private:
    int& Level() const override;
    void ShowFigures(const Row& now, const Row& next) override;
    void ApplyLevel() override;

    Handle<Text> Text_Attack, Text_Defense, Text_AttackSpeed, Text_MonsertNum, Text_CustomerNum, Text_PersonnelLimit;
    Handle<Text> Text_Buy_Desire, Text_Buy_Price;
    Handle<Text> Text_Next_Attack, Text_Next_Defense, Text_Next_AttackSpeed, Text_Next_Monster_Num;
    Handle<Text> Text_Next_Customer_Num, Text_Next_PersonnelLimit;
};
