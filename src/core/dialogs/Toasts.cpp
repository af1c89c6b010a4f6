#include "core/dialogs/Toasts.h"

#include "core/dialogs/PopUI.h"
#include "core/resources/LoadedObject.h"
#include "engine/base/Log.h"

void ShowToast(std::string_view text) {
    Log::Info("Toast: {}", text);
    if (!Toasts::Instance) return;
    LoadedObject::GetObject<PopUI>("Prefabs/Dialog/Popup", Toasts::Instance->GetNode()).SetText(text);
}
