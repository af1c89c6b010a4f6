/*
 * Puts up toasts of several kinds, all through Pop, which takes one from the pool, places it in
 * the Toasts layer and starts its time. The callers differ in whether tags are read, whether the
 * text is logged, how long it stays and where it lies.
 */
#include "core/dialogs/Toasts.h"

#include "core/dialogs/PopUI.h"
#include "core/resources/LoadedObject.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace {

constexpr float kSecondsShown = 2;

PopUI* Pop(std::string_view text, bool plain, float seconds = kSecondsShown) {
    // With no layer in the scene the toast is dropped, though callers that log have done so
    // already.
    if (!Toasts::Instance) return nullptr;
    auto& toast = LoadedObject::GetObject<PopUI>("Prefabs/Dialog/Popup", Toasts::Instance->GetNode());
    toast.Show(text, plain, seconds);
    return &toast;
}

}  // namespace

void ShowToast(std::string_view text) {
    Log::Info("Toast: {}", text);
    Pop(text, false);
}

// Out of the stack, which would lie over the rows above the one that was pressed, and over that one alone.
void ShowToastOver(std::string_view text, const Node& spot) {
    Log::Info("Toast: {}", text);
    PopUI* toast = Pop(text, false);
    // If the layer has no parent to move to, the toast stays in the stack.
    if (!toast || !Toasts::Instance->GetNode().Parent()) return;
    Node& node = toast->GetNode();
    node.SetParent(*Toasts::Instance->GetNode().Parent());
    // Keeps the stack's horizontal position and takes only the height from the spot.
    node.SetCanvasPosition({Toasts::Instance->GetNode().CanvasPosition().x, spot.CanvasPosition().y});
}

void ShowPlainToast(std::string_view text) {
    Pop(text, true);
}

void ShowLongToast(std::string_view text, float seconds) {
    Log::Info("Toast: {}", text);
    Pop(text, true, seconds);
}
