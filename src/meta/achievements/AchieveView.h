#pragma once

#include "core/dialogs/NoticeWindow.h"

// The title screen's list of endings.
class AchieveView : public NoticeWindow {
public:
    void Bind(Binder& binder) override;
    void OnEnable() override;

private:
    Handle<Node> Content;
};
