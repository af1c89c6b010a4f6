#pragma once

#include <string_view>

#include "engine/scene/Component.h"

// The layer above every screen in which toasts stack up.
class Toasts : public Component {
public:
    static inline Handle<Toasts> Instance;

    void Awake() override { Instance = this; }
};

// Shows the text for two seconds of real time.
void ShowToast(std::string_view text);
// Over the row or control that it answers, rather than in the stack, so that it hides nothing else.
void ShowToastOver(std::string_view text, const Node& spot);
// For words that the player may copy out by hand, such as an address: they stay longer, and are shown as they are,
// never read for tags.
void ShowLongToast(std::string_view text, float seconds);
// For a server's words: they are neither read for tags nor logged.
void ShowPlainToast(std::string_view text);
