/*
 * Finds its toggles in the tree on every call, so it keeps no list that could go stale.
 */
#include "engine/widgets/ToggleGroup.h"

#include <algorithm>

#include "engine/layout/Binder.h"
#include "engine/widgets/Toggle.h"

void ToggleGroup::Bind(Binder& binder) {
    BIND(allowNone);
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> toggles = GetNode().GetAll<Toggle>();
    // Toggles under a nested group belong to that group and are left out here.
    std::erase_if(toggles, [this](Toggle* toggle) { return toggle->GetNode().GetInParents<ToggleGroup>() != this; });
    return toggles;
}

Toggle* ToggleGroup::Selected() const {
    const std::vector<Toggle*> toggles = Toggles();
    const auto found = std::ranges::find_if(toggles, &Toggle::IsOn);
    return found == toggles.end() ? nullptr : *found;
}
