#pragma once

#include "engine/scene/Component.h"

class Button;

// A building's marker on its grid slot. A tap selects it for the phase button's demolition.
class TowerBase : public Component {
public:
    void Bind(Binder& binder) override;
    void Awake() override;

private:
    Handle<Button> Btn_This;
};
