#pragma once

#include "engine/scene/Component.h"

// Sizes its active children to one cell each and sets them in rows, centred; it is as high as all its rows.
class Grid : public Component {
public:
    void Bind(Binder& binder) override;
    void OnResized() override { OnChildrenChanged(); }
    void OnChildrenChanged() override;
    void Arrange() override;

private:
    int columns = 1;
    Vec2 cell{200, 200}, gap{};
    float padding = 0;
    bool bound_ = false;  // its children come first, and must not be arranged by the default settings
};
