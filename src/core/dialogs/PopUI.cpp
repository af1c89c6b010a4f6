/*
 * Sizes a pooled toast to its text and sends it back to the pool when its time is up.
 */
#include "core/dialogs/PopUI.h"

#include "core/resources/LoadedObject.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Text.h"

void PopUI::Bind(Binder& binder) {
    BIND(Txt_Pop, padding);
}

void PopUI::Show(std::string_view text, bool plain, float seconds) {
    // Set on every showing, since a pooled toast may come from one of the other kind.
    Txt_Pop->SetPlain(plain);
    Txt_Pop->SetText(text);
    GetNode().SetHeight(Txt_Pop->MeasureHeight(text) + padding);
    AfterReal(seconds, [this] { LoadedObject::PushObject(GetNode()); });
}
