#include "core/dialogs/Toasts.h"

#include "core/dialogs/PopUI.h"
#include "core/resources/LoadedObject.h"
#include "engine/base/Log.h"

namespace {

void Pop(std::string_view text, bool plain) {
    if (!Toasts::Instance) return;
    LoadedObject::GetObject<PopUI>("Prefabs/Dialog/Popup", Toasts::Instance->GetNode()).SetText(text, plain);
}

}  // namespace

void ShowToast(std::string_view text) {
    Log::Info("Toast: {}", text);
    Pop(text, false);
}

void ShowPlainToast(std::string_view text) {
    Pop(text, true);
}
