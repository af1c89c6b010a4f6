#pragma once

#include "engine/scene/Component.h"

class Button;
class ScrollView;

// The hidden debug panel: the latest lines of the developer log.
class LogConsole : public Component {
public:
    void Bind(Binder& binder) override;
    void Awake() override;
    void OnEnable() override { Refresh(); }

private:
    void Refresh();

    Handle<Node> Lines;
    Handle<ScrollView> LogScroll;
    Handle<Button> Btn_Refresh, Btn_CloseDebug;
};
