/*
 * Binds a control's settings and alters its look by them and by the press.
 */
#include "engine/widgets/Control.h"

#include "engine/draw/Look.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Text.h"

void Control::Bind(Binder& binder) {
    BIND(interactable, dulls);
}

void Control::SetCaption(std::string_view caption) {
    GetNode().At<Text>("Text").SetText(caption);
}

void Control::Decorate(Look& look) const {
    if (!interactable && dulls) look.shade *= 0.55f;
    // Dulling comes before this return because it needs no press.
    if (!pressed_) return;
    look.transform.scale *= 0.96f;
    look.transform.position.y -= 4;
    look.glow += 0.15f;
}
