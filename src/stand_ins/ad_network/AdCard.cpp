/*
 * Counts down on a card and then calls back; closing the card early forfeits the callback.
 */
#include "stand_ins/ad_network/AdCard.h"

#include "core/audio/MusicHelper.h"
#include "engine/base/Format.h"
#include "engine/layout/Binder.h"
#include "engine/scene/Clock.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace {

constexpr int kSeconds = 3;
constexpr int kSteps = kSeconds * Clock::kStepsPerSecond;

}  // namespace

void AdCard::Bind(Binder& binder) {
    BIND(Btn_CloseAd, Txt_AdSeconds, Img_AdProgress);
    Instance = this;
}

void AdCard::Awake() {
    Btn_CloseAd->OnClick([this] {
        PlayClick();
        SetActive(false);
    });
}

void AdCard::Play(std::function<void()> onWatched) {
    // A countdown left from an earlier showing would otherwise run on beside the new one and call
    // back as well.
    StopAllRoutines();
    SetActive(true);
    HoldPause();
    StartRoutine(Watch(std::move(onWatched)));
}

Routine AdCard::Watch(std::function<void()> onWatched) {
    for (int step = 0; step < kSteps; ++step) {
        // The division drops the fraction, so the text goes 3, 2, 1 and never shows 0.
        Txt_AdSeconds->SetText(Format("{0} 秒后获得奖励", kSeconds - step / Clock::kStepsPerSecond));
        Img_AdProgress->SetFill(static_cast<float>(step) / kSteps);
        co_await NextStep();
    }
    onWatched();
    SetActive(false);
}
