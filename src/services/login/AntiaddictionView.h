/*
 * Declares a form component with two text inputs and one button, plus a static text helper that
 * can be called without an instance of the form.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

class Button;
class InputField;

// The real-name form.
class AntiaddictionView : public Component {
public:
    void Bind(Binder& binder) override;
    void Awake() override;

    // Turns each \uXXXX into its character.
    static std::string Unicode2String(std::string_view source);

private:
    void CheckFields();
    void OnClick_OK();
    void MakerRealNameCheck(const std::string& reply);

    Handle<Button> Btn_OK;
    Handle<InputField> inputField_Name, inputField_Number;
};
