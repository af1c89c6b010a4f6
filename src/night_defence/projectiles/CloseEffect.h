#pragma once

#include "engine/scene/Component.h"

// An effect that returns itself to the pool.
class CloseEffect : public Component {
public:
    void Bind(Binder& binder) override;
    void OnEnable() override;

private:
    float OverTime = 2;
    bool fades = false;  // over that time
};
