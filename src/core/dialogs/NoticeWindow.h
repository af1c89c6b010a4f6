#pragma once

#include "engine/scene/Component.h"

class Button;

// A window whose whole content is in its layout: all it does is close.
class NoticeWindow : public Component {
public:
    void Bind(Binder& binder) override;
    void Awake() override;

private:
    Handle<Button> Btn_Close;
};
