#include "business_day/MainView.h"

#include "business_day/YingYe.h"
#include "core/dialogs/WindowQueue.h"
#include "core/flow/WorldTimeManager.h"
#include "core/save/LocalDataMgr.h"
#include "core/util/Time.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

namespace {

// The light begins to fail this many seconds before nightfall.
constexpr float kDuskSeconds = 30;

float SecondsToNightfall() {
    return Market().Battle_Time - Market().WorldTiem;
}

}  // namespace

void MainView::Star_Battle_IE() {
    Log::Info("开启战斗协程");
    Iebator_Battle.Stop();
    Iebator_Battle = StartRoutine(CountDownToNightfall());
}

void MainView::Close_Battle_IE() {
    Log::Info("关闭战斗协程");
    BeginNightfall();
}

// Runs on game time, so a paused game holds the countdown too.
Routine MainView::CountDownToNightfall() {
    while (SecondsToNightfall() > 0) {
        Txt_Battle_Time->SetText(FormatCountdown(SecondsToNightfall()));
        ShowDaylight();
        co_await Seconds(1);
    }
    BeginNightfall();
}

void MainView::BeginNightfall() {
    Market().Is_Battle = true;
    Iebator_Battle.Stop();
    ShowDaylight();
    WorldTimeManager::Instance->Stop_Time_Date();
    Star_Battle_Text_Antion();
    warningPanel->SetActive(true);
    YingYe::instance->SendCustomersRunning();
    // A day's event that waited behind a window belongs to the day: it never opens at night or on the next.
    WindowQueue::Withdraw(*YingYe::instance);
}

void MainView::ShowDaylight() {
    const bool night = Market().Is_Battle;
    Txt_Battle_Time->SetActive(!night);
    Txt_Nightfall->SetActive(night);
    Dusk->opacity = night ? 1 : std::clamp(1 - SecondsToNightfall() / kDuskSeconds, 0.f, 1.f);
}

void MainView::Star_Battle_Text_Antion() {
    Node& caption = Btn_Battle->GetNode().At("Text");
    caption.KillTweens();
    caption.opacity = 1;
    caption.SetScale(1);

    const bool night = Market().Is_Battle;
    Btn_Battle->SetCaption(night ? "侵袭来袭" : "提前战斗");
    if (!night) return;
    Tween::Fade(caption, 0.8f, 1).Yoyo(Tween::kForever).Idle();
    Tween::Scale(caption, 1.2f, 0.5f).Yoyo(Tween::kForever).Idle();
}
