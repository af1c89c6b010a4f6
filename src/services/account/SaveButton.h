#pragma once

#include "engine/scene/Component.h"

class Button;

// Saves locally and online, and then rests for a while.
class SaveButton : public Component {
public:
    void Bind(Binder& binder) override;
    void Awake() override;
    void OnEnable() override;

private:
    void OnClick_Save();

    Handle<Button> btnSave;
};
