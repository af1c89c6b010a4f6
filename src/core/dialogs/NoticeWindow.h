#pragma once

#include "engine/scene/Component.h"

class Button;
class Text;

// A window whose whole content is in its layout: all it does is close.
class NoticeWindow : public Component {
public:
    void Bind(Binder& binder) override;
    void Awake() override;

private:
    Handle<Button> Btn_Close;
};

// Tells the player which folder takes no writes, so that nothing of this game will be kept.
class ReadOnlyNotice : public NoticeWindow {
public:
    void Bind(Binder& binder) override;
    void Awake() override;

private:
    Handle<Text> Txt_ReadOnlyTitle, Txt_ReadOnly;
};
