#pragma once

#include "engine/scene/Component.h"

class Image;

// The red pulse and the alarm of nightfall. It hides itself when it is done.
class WarningMask : public Component {
public:
    void Bind(Binder& binder) override;
    void OnEnable() override;

private:
    Handle<Image> glow_;
};
