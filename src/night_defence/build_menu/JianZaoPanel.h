#pragma once

#include <vector>

#include "engine/scene/Component.h"

// The build menu. While it is open, the buildings of the save stand on the grid, where they can be selected.
class JianZaoPanel : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Handle<Node>> markers_;
};
