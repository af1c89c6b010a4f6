#pragma once

#include "meta/upgrades/BuildingCard.h"

// The dispatch office: shorter expeditions and larger hauls.
class PaiQian : public BuildingCard {
public:
    PaiQian();

    void Bind(Binder& binder) override;

private:
    int& Level() const override;
    void ShowFigures(const Row& now, const Row& next) override;
    // The level and its price go out together with the next save.
    bool SavesAtOnce() const override { return false; }

    Handle<Text> Text_Regression, Text_Item, Text_Special_Item;
    Handle<Text> Text_Next_Regression, Text_Next_Item, Text_Next_Special_Item;
};
