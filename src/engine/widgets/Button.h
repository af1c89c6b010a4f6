/*
 * Collects handlers and fires them on a tap, unless the control is disabled.
 */
#pragma once

#include <functional>

#include "engine/base/Signal.h"
#include "engine/widgets/Control.h"

class Button : public Control {
public:
    void OnClick(std::function<void()> handler) { clicked_.Add(std::move(handler)); }
    template <class Owner>
    void OnClick(Owner* owner, void (Owner::*handler)()) {
        /* Keeps a bare pointer, so the owner must outlive the handler. */
        OnClick([owner, handler] { (owner->*handler)(); });
    }
    void ClearHandlers() { clicked_.Clear(); }

    void OnTap() override {
        if (Interactable()) clicked_.Fire();
    }

private:
    Signal<> clicked_;
};
