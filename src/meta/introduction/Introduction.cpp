#include "meta/introduction/Introduction.h"

#include "core/audio/AudioManager.h"
#include "core/audio/MusicHelper.h"
#include "core/flow/GamePlay.h"
#include "engine/layout/Binder.h"

void Introduction::Bind(Binder& binder) {
    BIND(Screens);
}

void Introduction::OnEnable() {
    // After a defeat the new run's shop already stands behind these screens, and its day must not run away.
    HoldPause();
    MusicHelper::GetInstance().StopMusic();
    PlayTheme();
    for (Node* screen : Screens) screen->SetActive(screen == Screens.front());
}

void Introduction::OnDisable() {
    if (AudioManager::Instance) AudioManager::Instance->StopMainMusic();
}

void Introduction::PlayTheme() {
    AudioManager& audio = *AudioManager::Instance;
    if (!audio.MainSources.IsPlaying()) audio.PlayTitleMusic();
}

void Introduction::Finish() {
    GamePlay::Instance->mFirstUi->SetActive(false);
    GamePlay::Instance->OpenFirstNight();
}
