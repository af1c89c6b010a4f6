#pragma once

#include "engine/scene/Component.h"

class Text;

// Lights a label while this node shows, as the mark of a selection does.
class NightTxtColorChange : public Component {
public:
    void Bind(Binder& binder) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Handle<Text> txtTarget;
};
