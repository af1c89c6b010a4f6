#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Toggle;

// At most one of the toggles below it is on. A tap cannot switch that one off unless `allowNone` says so; code can.
class ToggleGroup : public Component {
public:
    bool allowNone = false;

    std::vector<Toggle*> Toggles() const;
    Toggle* Selected() const;

    void Bind(Binder& binder) override;
};
