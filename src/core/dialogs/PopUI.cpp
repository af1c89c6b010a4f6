#include "core/dialogs/PopUI.h"

#include "core/resources/LoadedObject.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Text.h"

namespace {

constexpr float kSecondsShown = 2;

}  // namespace

void PopUI::Bind(Binder& binder) {
    BIND(Txt_Pop, padding);
}

void PopUI::OnEnable() {
    AfterReal(kSecondsShown, [this] { LoadedObject::PushObject(GetNode()); });
}

void PopUI::SetText(std::string_view text, bool plain) {
    Txt_Pop->SetPlain(plain);
    Txt_Pop->SetText(text);
    GetNode().SetHeight(Txt_Pop->MeasureHeight(text) + padding);
}
