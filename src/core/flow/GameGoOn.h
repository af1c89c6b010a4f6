#pragma once

#include "engine/scene/Component.h"

class Button;
class Text;

// The end of a night that the phase button began and the shop survived.
class GameGoOn : public Component {
public:
    void Bind(Binder& binder) override;
    void Awake() override;
    void OnEnable() override;

private:
    void OnClickGoOn();

    Handle<Button> BtnGoOn;
    Handle<Text> Tex_ItemNum;
};
