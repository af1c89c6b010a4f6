#pragma once

#include "meta/achievements/EndingCard.h"

class Button;

// Shows a reached ending, once. The defeat screen follows it.
class GameEndingView : public EndingCard {
public:
    // Fills the window and records the ending; the caller shows it.
    void Init(int ID);

    void Bind(Binder& binder) override;
    void Awake() override;
    void OnEnable() override { HoldPause(); }

private:
    Handle<Button> Btn_Close;
};
