#pragma once

#include "engine/scene/Component.h"

class Toggle;

// One member in the office's staff list.
class TogYuanGong : public Component {
public:
    void Bind(Binder& binder) override;
    void Awake() override;

    // By roster index.
    void Init(int index, bool selected);

private:
    Handle<Toggle> mTogToggle;
    int mTogIndex = -1;
};
