#include "core/flow/GamePlay.h"

#include "engine/layout/Binder.h"
#include "night_defence/waves/MonsterManager.h"

void GamePlay::Bind(Binder& binder) {
    BIND(mLoginUi, mGameUi, mFirstUi, mGuideUi, mGameEnding);
}

void GamePlay::Next_Start() {
    mLoginUi->SetActive(false);
    mGameUi->SetActive(true);
    MonsterManager::Instance().UpData_MonsertNum();
}
