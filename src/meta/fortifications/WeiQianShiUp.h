/*
 * Overrides only what differs for the wall: its level and its headline column.
 */
#pragma once

#include "meta/fortifications/FortificationCard.h"

// The wall's card.
class WeiQianShiUp : public FortificationCard {
public:
    WeiQianShiUp();

private:
    int& Level() const override;
    void ShowFigures(const Row& now, const Row& next) override;
};
