#pragma once

#include "engine/scene/Component.h"

class Button;

// Offers the run's one revive when the shop falls. The fight does not resume: the night counts as survived.
class BattleRevive : public Component {
public:
    void Bind(Binder& binder) override;
    void Awake() override;
    void OnEnable() override { HoldPause(); }

private:
    void OnClick_Revive();
    void OnClick_Surrender();
    void Revive();

    Handle<Button> Btn_Revive, Btn_Surrender;
};
