/*
 * Plays its film whenever it is enabled and moves on to the districts when the film stops or the
 * skip button is clicked. Both ways end in ShowDistricts.
 */
#include "meta/introduction/VideoPlay.h"

#include "core/audio/MusicHelper.h"
#include "engine/base/Log.h"
#include "engine/layout/Binder.h"
#include "engine/video/Film.h"
#include "engine/widgets/Button.h"

namespace {

constexpr float kSecondsBeforeSkip = 5;

}  // namespace

void VideoPlay::Bind(Binder& binder) {
    BIND(videoPlayer, Btn_Skip, FirstGameView5);
}

void VideoPlay::Awake() {
    Btn_Skip->OnClick(this, &VideoPlay::OnClicl_Skip);
}

void VideoPlay::OnEnable() {
    // Hidden at each start, as an earlier showing may have left the button visible.
    Btn_Skip->SetActive(false);
    AfterReal(kSecondsBeforeSkip, [this] { Btn_Skip->SetActive(true); });
    StartRoutine(Video_Play());
}

Routine VideoPlay::Video_Play() {
    MusicHelper& music = MusicHelper::GetInstance();
    music.StopMusic();
    videoPlayer->Play(music.AudioBackGroundVolume());
    // The first check comes a step after Play, so a film that is not yet running at once is not
    // taken for finished.
    do {
        co_await NextStep();
    } while (videoPlayer->IsPlaying());
    Log::Info("视频播放完毕");
    ShowDistricts();
}

void VideoPlay::OnClicl_Skip() {
    Log::Info("跳过");
    PlayClick();
    ShowDistricts();
}

void VideoPlay::ShowDistricts() {
    SetActive(false);
    FirstGameView5->SetActive(true);
}
