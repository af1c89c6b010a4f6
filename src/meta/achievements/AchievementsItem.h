#pragma once

#include "meta/achievements/EndingCard.h"

// A row of the achievement list, dimmed until its ending is reached.
class AchievementsItem : public EndingCard {
public:
    void Init(int ID);

    void Bind(Binder& binder) override;

private:
    void IsAchieved();

    Handle<Node> Txt_Complete, Veil, Wording;
};
