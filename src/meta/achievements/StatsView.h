#pragma once

#include "engine/scene/Component.h"

class Button;

// The title screen's records window. The game keeps no records, and its layout says so.
class StatsView : public Component {
public:
    void Bind(Binder& binder) override;
    void Awake() override;

private:
    Handle<Button> Btn_Bg;
};
