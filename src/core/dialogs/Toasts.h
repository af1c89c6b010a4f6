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
// For a server's words: they are neither read for tags nor logged.
void ShowPlainToast(std::string_view text);
