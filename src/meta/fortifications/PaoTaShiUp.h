/*
 * Adds a current and a next interval text to the shared fortification card and ties it to the
 * cannon tower's level.
 */
#pragma once

#include "meta/fortifications/FortificationCard.h"

// The cannon tower's card.
class PaoTaShiUp : public FortificationCard {
public:
    PaoTaShiUp();

    void Bind(Binder& binder) override;

private:
    int& Level() const override;
    void ShowFigures(const Row& now, const Row& next) override;

    Handle<Text> Tex_GongSu, Tex_Next_GongSu;
};
