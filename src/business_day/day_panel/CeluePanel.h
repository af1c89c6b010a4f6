#pragma once

#include "engine/scene/Component.h"

class Button;
class Text;

// The pricing strategy: each step up in price takes one point off every customer's wish to buy.
class CeluePanel : public Component {
public:
    void Bind(Binder& binder) override;
    void Awake() override;
    void OnEnable() override { RefreshText(); }

private:
    void UpOnClick() { Step(1); }
    void DownOnClick() { Step(-1); }
    void Step(int direction);
    void RefreshText();

    Handle<Button> btnUp, btnDown;
    Handle<Text> txtPriceValue, txtYuWangValue;
};
