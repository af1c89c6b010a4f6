#pragma once

#include <vector>

#include "engine/scene/Component.h"

class DaojuItem;

// The three night items. Using one costs nothing and uses nothing up.
class DaojuPanel : public Component {
public:
    void Bind(Binder& binder) override;
    void Awake() override;

private:
    std::vector<Handle<DaojuItem>> daojuItems;
};
