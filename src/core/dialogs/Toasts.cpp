#include "core/dialogs/Toasts.h"

#include "core/dialogs/PopUI.h"
#include "core/resources/LoadedObject.h"
#include "engine/base/Log.h"

namespace {

constexpr float kSecondsShown = 2;

void Pop(std::string_view text, bool plain, float seconds = kSecondsShown) {
    if (!Toasts::Instance) return;
    LoadedObject::GetObject<PopUI>("Prefabs/Dialog/Popup", Toasts::Instance->GetNode()).Show(text, plain, seconds);
}

}  // namespace

void ShowToast(std::string_view text) {
    Log::Info("Toast: {}", text);
    Pop(text, false);
}

void ShowPlainToast(std::string_view text) {
    Pop(text, true);
}

void ShowLongToast(std::string_view text, float seconds) {
    Log::Info("Toast: {}", text);
    Pop(text, true, seconds);
}
