/*
 * Starts the timed return to the pool whenever the node is enabled, together with an optional fade
 * of the same length.
 */
#include "night_defence/projectiles/CloseEffect.h"

#include "core/resources/LoadedObject.h"
#include "engine/layout/Binder.h"
#include "engine/scene/Tween.h"

void CloseEffect::Bind(Binder& binder) {
    BIND(OverTime, fades);
}

void CloseEffect::OnEnable() {
    StartRoutine(LoadedObject::PushObject(&GetNode(), OverTime));
    if (!fades) return;
    // A reused node still has the opacity 0 of its last fade.
    GetNode().opacity = 1;
    Tween::Fade(GetNode(), 0, OverTime).Eased(Ease::InQuad);
}
