#pragma once

#include <string_view>

#include "meta/upgrades/UpgradeCard.h"

// A card of the building window: its upgrades are announced and celebrated.
class BuildingCard : public UpgradeCard {
public:
    void Bind(Binder& binder) override;
    void OnDisable() override;

protected:
    static constexpr std::string_view kGain = "{0} <color=#4FE602>(+{1})</color>";
    static constexpr std::string_view kPercentGain = "+{0}% <color=#4FE602>(+{1}%)</color>";

    BuildingCard(int buildingId, int maxLevel, std::string_view event)
        : UpgradeCard(buildingId, maxLevel), event_(event) {}

    void ShowLevel(const Row& now);
    // Changes whatever does not read the level afresh by itself.
    virtual void ApplyLevel() {}
    virtual bool SavesAtOnce() const { return true; }

private:
    void OnUpgraded() override;
    void OnRefused() override;

    std::string_view event_;
    Handle<Text> Text_Level;
    Handle<Node> MaximumNote, Celebration;
};
