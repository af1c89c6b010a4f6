#pragma once

#include <functional>

#include "engine/base/Signal.h"
#include "engine/widgets/Control.h"

// A switch. Its children named "On" and "Off" show with its state, and it belongs to the nearest ToggleGroup above it.
class Toggle : public Control {
public:
    bool IsOn() const { return isOn; }
    // Handlers fire on every change, also one made by code. In a group the one that was on goes off first.
    void SetOn(bool on) { Change(on, true); }
    // Fires no handler, of this toggle or of its group's others.
    void SetOnQuietly(bool on) { Change(on, false); }

    void OnChange(std::function<void(bool)> handler) { changed_.Add(std::move(handler)); }
    template <class Owner>
    void OnChange(Owner* owner, void (Owner::*handler)(bool)) {
        OnChange([owner, handler](bool on) { (owner->*handler)(on); });
    }

    void Bind(Binder& binder) override;
    void OnTap() override;

private:
    void Change(bool on, bool notify);
    void ShowState();

    bool isOn = false;
    Signal<bool> changed_;
};
