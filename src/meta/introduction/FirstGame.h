#pragma once

#include "engine/scene/Component.h"

class Button;
class Text;

// The introduction's last screen: which district the shop is in.
class FirstGame : public Component {
public:
    void Bind(Binder& binder) override;
    void Awake() override;
    void OnEnable() override;

private:
    void UpDate_Txt();
    void OnClick_Btn1(int Type);

    Handle<Text> Txt_Title;
    std::vector<Handle<Button>> Districts;  // in the order of their numbers, from 0
};
