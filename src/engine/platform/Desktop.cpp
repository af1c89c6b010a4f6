#include "engine/platform/Desktop.h"

#include <SDL.h>

bool Desktop::OpenUrl(const std::string& url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) return false;
    openedUrls.push_back(url);
    // SDL passes the link to the browser as one argument, with no shell in between.
    return !attached || SDL_OpenURL(url.c_str()) == 0;
}

void Desktop::SetClipboard(const std::string& text) {
    clipboard = text;
    if (attached) SDL_SetClipboardText(text.c_str());
}
