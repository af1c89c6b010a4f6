#pragma once

#include "engine/scene/Component.h"

// The dim behind a window. Windows open over windows, and each dim over the last would darken what lies beneath
// nearly to black, so only the dim drawn last shows: one dim between the window on top and everything under it.
// A window that opens over another, or in its place within the same step, finds the screen dimmed already, so its dim
// takes over at full strength rather than fading in from nothing, which would flash what lies beneath.
class Backdrop : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Decorate(Look& look) const override;

    // Whether a shown backdrop is drawn after this one.
    bool Covered() const;
};
