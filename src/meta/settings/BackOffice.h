#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"

class Toggle;

// The layer of the panels that only the debug panel opens. Its windows are built when they are first asked for.
class BackOffice : public Component {
public:
    static inline Handle<BackOffice> Instance;

    void Bind(Binder& binder) override;
    void Awake() override;
    void Update() override;

    // By the path of its layout.
    void Open(const std::string& window);

    bool showsPhaseButton = false, showsNightTools = false;

private:
    Handle<Node> PhaseDock, NightTools, Desk, DaojuPanel, JianZaoPanel;
    Handle<Toggle> Tog_Items, Tog_Build;
    std::map<std::string, Handle<Node>> windows_;
};
