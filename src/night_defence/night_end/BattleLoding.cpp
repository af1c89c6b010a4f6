#include "night_defence/night_end/BattleLoding.h"

#include "business_day/report/DailyPaperUp.h"
#include "engine/layout/Binder.h"
#include "engine/scene/Clock.h"

void BattleLoding::Bind(Binder& binder) {
    BIND(DetailPage, Speed);
}

void BattleLoding::OnEnable() {
    Continue_Time = 1;
    GetNode().opacity = 1;
}

void BattleLoding::Update() {
    // A window that pauses the game also holds the fade, so it must stay within reach.
    GetNode().blocks = !Clock::Paused();
    Continue_Time -= Clock::Delta() * Speed;
    if (Continue_Time > 0) {
        GetNode().opacity = Continue_Time;
        return;
    }
    DetailPage->Open(ReportType::Booking);
    SetActive(false);
}
