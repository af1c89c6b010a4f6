#pragma once

#include "engine/scene/Component.h"

class Button;

// The debug panel's buttons for the back office.
class BackOfficeButtons : public Component {
public:
    void Bind(Binder& binder) override;
    void Awake() override;

private:
    // Closes the settings before it acts. On the title screen there is no game to act on.
    void Wire(Button& button, std::function<void()> action);

    Handle<Button> Btn_Office, Btn_DayPanel, Btn_Fortifications, Btn_Phases, Btn_NightTools;
    Handle<Node> DebugPanel, mSettingUI;
};
