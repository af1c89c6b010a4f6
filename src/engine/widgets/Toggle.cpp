/*
 * Taps and code both change the state through Change, which keeps a group to one toggle on.
 */
#include "engine/widgets/Toggle.h"

#include "engine/layout/Binder.h"
#include "engine/widgets/ToggleGroup.h"

void Toggle::Bind(Binder& binder) {
    Control::Bind(binder);
    BIND(isOn);
    ShowState();
}

void Toggle::OnTap() {
    const ToggleGroup* group = GetNode().GetInParents<ToggleGroup>();
    // In a group without `allowNone`, tapping the toggle that is on does nothing.
    if (Interactable() && (!isOn || !group || group->allowNone)) SetOn(!isOn);
}

void Toggle::Change(bool on, bool notify) {
    if (isOn == on) return;
    // The list may hold this toggle too, but it is still off here, so its call returns at once.
    if (const ToggleGroup* group = on ? GetNode().GetInParents<ToggleGroup>() : nullptr) {
        for (Toggle* other : group->Toggles()) other->Change(false, notify);
    }
    isOn = on;
    ShowState();
    if (notify) changed_.Fire(on);
}

void Toggle::ShowState() {
    for (Node* child : GetNode().Children()) {
        if (child->name == "On" || child->name == "Off") child->SetActive(isOn == (child->name == "On"));
    }
}
