/*
 * Declares a window with a single close button, bound before Awake uses it.
 */
#pragma once

#include "engine/scene/Component.h"

class Button;

// The title screen's credits.
class ThankView : public Component {
public:
    void Bind(Binder& binder) override;
    void Awake() override;

private:
    void OnClick_Close();

    Handle<Button> Btn_Close;
};
