/*
 * Adds a current and a next interval text to the shared fortification card and ties it to the
 * arrow tower's level.
 */
#pragma once

#include "meta/fortifications/FortificationCard.h"

// The arrow tower's card.
class JianTaShiUp : public FortificationCard {
public:
    JianTaShiUp();

    void Bind(Binder& binder) override;

private:
    int& Level() const override;
    void ShowFigures(const Row& now, const Row& next) override;

    Handle<Text> Tex_Gonshu, Tex_Next_Gonshu;
};
