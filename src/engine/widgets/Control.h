#pragma once

#include <string_view>

#include "engine/scene/Component.h"

// What buttons and toggles share: they dip and brighten under the finger, and look dull while disabled.
class Control : public Component {
public:
    void SetInteractable(bool value) { interactable = value; }
    bool Interactable() const { return interactable; }
    // The text of the descendant named "Text".
    void SetCaption(std::string_view caption);

    void Bind(Binder& binder) override;
    void OnDisable() override { pressed_ = false; }
    bool TakesTaps() const override { return true; }
    bool Responds() const override { return interactable; }
    void OnPointerDown(const PointerEvent&) override { pressed_ = interactable; }
    void OnPointerUp() override { pressed_ = false; }
    void Decorate(Look& look) const override;

private:
    bool interactable = true;
    bool dulls = true;  // false: it keeps its colours while disabled, as a row that only displays
    bool pressed_ = false;
};
