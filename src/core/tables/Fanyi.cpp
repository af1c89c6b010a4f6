/*
 * Binding must come first: waking writes the bound id's text through text_.
 */
#include "core/tables/Fanyi.h"

#include "core/tables/Lookups.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Text.h"

void Fanyi::Bind(Binder& binder) {
    BIND(nID);
    binder.Sibling(text_);
}

void Fanyi::Awake() {
    text_->SetText(TextOf(nID));
}
