#pragma once

#include <string>

#include "engine/scene/Component.h"

class Button;
class InputField;

// The window in which a gift code is typed.
class ActivateView : public Component {
public:
    static inline Handle<ActivateView> Instance;

    void Bind(Binder& binder) override;
    void Awake() override;
    void OnEnable() override;

    Handle<Node> Txt_Content;  // says that the code is invalid

private:
    void Input_Number_Text(const std::string& text);
    static void OnClick_OK();
    void OnClick_Close() { SetActive(false); }

    Handle<InputField> Input_Number;
    Handle<Button> Btn_OK, Btn_Close;
};
