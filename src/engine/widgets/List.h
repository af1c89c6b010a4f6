#pragma once

#include "engine/scene/Component.h"

// Sets its active children one after another, downwards or to the right. Unless its layout gives it a length, it is as
// long as they are.
class List : public Component {
public:
    void Bind(Binder& binder) override;
    void OnResized() override { OnChildrenChanged(); }
    void OnChildrenChanged() override;
    void Arrange() override;

private:
    enum class Pack { Start, Centre, End, Fill };

    bool horizontal = false;
    Pack pack = Pack::Start;
    float gap = 0, padding = 0;
    bool bound_ = false;  // its children come first, and must not be arranged by the default settings
};
