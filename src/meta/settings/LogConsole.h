#pragma once

#include "core/dialogs/NoticeWindow.h"

class Button;
class ScrollView;

// The hidden debug panel: the latest lines of the developer log.
class LogConsole : public NoticeWindow {
public:
    void Bind(Binder& binder) override;
    void Awake() override;
    void OnEnable() override { Refresh(); }

private:
    void Refresh();

    Handle<Node> Lines;
    Handle<ScrollView> LogScroll;
    Handle<Button> Btn_Refresh;
};
