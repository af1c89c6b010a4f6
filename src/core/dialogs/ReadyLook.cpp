/*
 * Swaps only the button's picture, which needs an Image on its node, and leaves its clicks alone.
 */
#include "core/dialogs/ReadyLook.h"

#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"

void ShowReady(Button& button, bool ready) {
    button.GetNode().Require<Image>().SetPicture(ready ? "theme/ButtonMain" : "theme/ButtonQuiet");
}
