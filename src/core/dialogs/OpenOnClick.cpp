/*
 * Wires a button to a window; the handler keeps its own copy of the handle, which outlasts this
 * call.
 */
#include "core/dialogs/OpenOnClick.h"

#include "core/audio/MusicHelper.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"

void OpenOnClick(Button& button, const Handle<Node>& window) {
    button.OnClick([window] {
        PlayClick();
        window->SetActive(true);
    });
}
