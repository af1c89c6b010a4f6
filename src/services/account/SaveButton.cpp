/*
 * Ties the sibling button to SaveTotal and then blocks it for 30 seconds. The rest starts with the
 * press, not with the answer.
 */
#include "services/account/SaveButton.h"

#include "core/dialogs/Toasts.h"
#include "core/save/LocalDataMgr.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Button.h"

namespace {

constexpr float kRestSeconds = 30;

}  // namespace

void SaveButton::Bind(Binder& binder) {
    binder.Sibling(btnSave);
}

void SaveButton::Awake() {
    btnSave->OnClick(this, &SaveButton::OnClick_Save);
}

void SaveButton::OnEnable() {
    // Showing the component again makes the button usable at once, whatever is left of the rest.
    btnSave->SetInteractable(true);
}

void SaveButton::OnClick_Save() {
    Saves().SaveTotal([](const std::string&) { ShowToast("存档上传云端成功"); });
    btnSave->SetInteractable(false);
    AfterReal(kRestSeconds, [this] { btnSave->SetInteractable(true); });
}
