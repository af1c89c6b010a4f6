/*
 * Swaps an optional label's colour as its node is shown and hidden; with no txtTarget bound, both
 * hooks do nothing.
 */
#include "night_defence/screen/NightTxtColorChange.h"

#include "engine/layout/Binder.h"
#include "engine/widgets/Text.h"

void NightTxtColorChange::Bind(Binder& binder) {
    binder.Optional(txtTarget, "txtTarget");
}

void NightTxtColorChange::OnEnable() {
    if (txtTarget) txtTarget->SetColour({});
}

void NightTxtColorChange::OnDisable() {
    if (txtTarget) txtTarget->SetColour(Colour::Bytes(0xC2, 0xAB, 0x8E));
}
