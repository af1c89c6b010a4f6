#pragma once

#include "core/tables/Rows.h"
#include "meta/upgrades/UpgradeCard.h"

// What the cards of the two towers and the wall share.
class FortificationCard : public UpgradeCard {
public:
    void Bind(Binder& binder) override;
    void Awake() override;

protected:
    FortificationCard(int buildingId, int introText) : UpgradeCard(buildingId, 100), introText_(introText) {}

    // Level, attack and durability, now and next. Only `headline`, one of the two columns, shows its gain.
    void ShowStrength(const Row& now, const Row& next, float Row::*headline);
    static std::string Interval(const Row& row) { return Format("{0}S/次", row.AttackSpeed); }

private:
    int introText_;
    Handle<Text> Tex_Level, Tex_Attack, Tex_NaiJiu, Tex_Next_Attack, Tex_Next_NaiJiu, Tex_Intro;
};
