#pragma once

#include "engine/scene/Component.h"

// The root of the screens that come before a run's first night. Showing it begins at the first question.
class Introduction : public Component {
public:
    // Leaves the introduction for the first night.
    static void Finish();
    static void PlayTheme();

    void Bind(Binder& binder) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Handle<Node>> Screens;
};
