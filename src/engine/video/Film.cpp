/*
 * Plays a film by the clock: Play notes the step it began at, and both the end and the picture
 * drawn follow from the steps gone by since.
 */
#include "engine/video/Film.h"

#include "engine/Game.h"
#include "engine/base/Log.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Picture.h"
#include "engine/layout/Binder.h"
#include "engine/scene/Clock.h"

void Film::Bind(Binder& binder) {
    BIND(src);
}

void Film::Play(float volume) {
    video_ = TheoraVideo::Open(Game::Current().AssetDir() / (src + ".ogv"));
    // Returning here leaves video_ null, so IsPlaying is false and Draw adds nothing.
    if (!video_) return Log::Warning("the film {} cannot be played", src);
    startedAt_ = Clock::RealSteps();
    soundtrack_.SetVolume(volume);
    soundtrack_.Play(AudioClip::Load(src));
}

bool Film::IsPlaying() const {
    // False past the end, though Draw goes on showing the last frame until OnDisable.
    return video_ && SecondsPlayed() < video_->Seconds();
}

double Film::SecondsPlayed() const {
    return static_cast<double>(Clock::RealSteps() - startedAt_) / Clock::kStepsPerSecond;
}

void Film::OnDisable() {
    video_.reset();
    soundtrack_.Stop();
}

void Film::Draw(DrawList& list, const Look& look) const {
    const auto frame = video_ ? video_->FrameAt(SecondsPlayed()) : nullptr;
    if (frame) list.Add({.picture = frame, .source = {{}, frame->Size()}}, Rect::Around({}, GetNode().Size()), look);
}
