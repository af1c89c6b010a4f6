#pragma once

#include "engine/scene/Component.h"

// The morale that a monster leaves behind. It waits on the field until the player touches the grid.
class BattleMorale : public Component {
public:
    void Init(int Number);
    void Fly();

    void Bind(Binder& binder) override;

    int Num = 0;

private:
    void Arrive();

    float Time = 1;  // of the flight
    bool flying_ = false;
};
