#include "night_defence/pre_battle/WarningMask.h"

#include "core/audio/MusicHelper.h"
#include "engine/layout/Binder.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Image.h"

namespace {

constexpr float kPeakAlpha = 0.25f;
constexpr float kPassSeconds = 0.7f;
constexpr int kPasses = 6;

}  // namespace

void WarningMask::Bind(Binder& binder) {
    binder.Sibling(glow_);
}

void WarningMask::OnEnable() {
    GetNode().KillTweens();
    glow_->SetAlpha(0);
    // In real time, because an early fight opens the briefing over it, which pauses the game.
    Tween::Alpha(*glow_, kPeakAlpha, kPassSeconds).Yoyo(kPasses).RealTime().OnComplete([this] { SetActive(false); });
    MusicHelper::GetInstance().PlayMusic("战斗BGM", true);
    MusicHelper::GetInstance().PlayEffect("战斗预警音效");
}
