#pragma once

#include "engine/scene/Component.h"

class Button;

// The end of a night that the phase button began and the shop lost. Nobody is carried into the next run.
class GameOver : public Component {
public:
    void Bind(Binder& binder) override;
    void Awake() override;
    void OnEnable() override;

private:
    Handle<Button> BtnOut;
};
