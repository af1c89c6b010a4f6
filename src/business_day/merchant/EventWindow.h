#pragma once

#include <vector>

#include "business_day/merchant/Bargain.h"
#include "engine/scene/Component.h"

class Button;
class Text;

// The travelling merchant: a random lot of goods, and a slider on which to haggle over it.
class EventWindow : public Component {
public:
    void Bind(Binder& binder) override;
    void Awake() override;
    void OnEnable() override { HoldPause(); }
    void OnDisable() override { ResetSlide(); }

    // Opens the window on a fresh offer.
    void Show();

private:
    void RefreshItems();
    void ShowBargain();
    void OnKanjiaStateClick();
    void OnKanjia();
    void OnClickAccece();
    void OnClickOut();
    void OnClickCancel() { OnClickOut(); }
    void SlideMove(float seconds);
    void ResetSlide();
    bool IsRight() const;

    Handle<Button> BtnOut, BtnCancel, BtnAccept, BtnKanjia, BtnKanjiaState;
    Handle<Text> txtPrice;
    Handle<Node> Content, Slide, Region;
    std::vector<Handle<Node>> sliderTimes;  // a stamp for each hit
    std::vector<Handle<Node>> Patter;       // what the merchant says, by KanjiaState
    StackList lstWupin;
    Bargain bargain_;
    float x = 0;  // where the marker starts
};
