#pragma once

#include <string>

// Opens the link in the browser. Where no browser takes it, the address goes to the clipboard and a toast says so,
// so that the player can paste it wherever a browser runs.
void OpenLink(const std::string& url);
