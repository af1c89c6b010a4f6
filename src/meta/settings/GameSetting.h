#pragma once

#include "engine/scene/Component.h"

class Button;
class Toggle;

// The settings window, of the title screen and of the game.
class GameSetting : public Component {
public:
    void Bind(Binder& binder) override;
    void Awake() override;
    void OnEnable() override;

private:
    void OnClickCLose();
    void OnYinYueValueChange(bool on);
    void OnYinXiaoValueChange(bool on);
    void OnShowHead(bool on);
    void OnClick_Rank();
    void OnClick_Activate();
    void OnDebugClick();

    Handle<Button> BtnClose;
    Handle<Toggle> TogYinYue, TogYinXiao, TogShowHead;
    Handle<Button> Btn_Rank, Btn_Activate, btnDebug;
    Handle<Node> DebugPanel;
    int count = 0;  // taps on btnDebug
};
