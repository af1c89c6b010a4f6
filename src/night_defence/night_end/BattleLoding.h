#pragma once

#include "engine/scene/Component.h"

class DailyPaperUp;

// Fades from the night into the shop floor, and then opens the daily report.
class BattleLoding : public Component {
public:
    void Bind(Binder& binder) override;
    void OnEnable() override;
    void Update() override;

private:
    Handle<DailyPaperUp> DetailPage;
    float Continue_Time = 1;  // the opacity left
    float Speed = 0.2f;       // of it, a second
};
