/*
 * Puts the title and the text on the clipboard, one above the other, and confirms it with a toast.
 */
#include "stand_ins/share_target/ClipboardShare.h"

#include "core/dialogs/Toasts.h"
#include "engine/Game.h"
#include "engine/platform/Desktop.h"

void ClipboardShare::ShareText(const std::string& title, const std::string& text) {
    Game::Current().Own<Desktop>().SetClipboard(title + "\n" + text);
    ShowToast("日报已复制到剪贴板");
}
