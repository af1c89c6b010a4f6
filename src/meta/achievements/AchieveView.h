#pragma once

#include "engine/scene/Component.h"

class Button;

// The title screen's list of endings.
class AchieveView : public Component {
public:
    void Bind(Binder& binder) override;
    void Awake() override;
    void OnEnable() override;

private:
    Handle<Button> Btn_Bg;
    Handle<Node> Content;
};
