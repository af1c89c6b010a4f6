#pragma once

#include "engine/scene/Component.h"

class Text;

// The damage number that floats up from a monster.
class Hit : public Component {
public:
    void Init(int num);

    void Bind(Binder& binder) override;
    void Awake() override;

private:
    Handle<Text> txtNum;
    Vec2 OrginalPos{};
};
