/*
 * Picks the screen after the login from the saved tutorial flags: the game alone once the first
 * game is over, the introduction while that step is open, and otherwise the game with the
 * tutorial, starting at night while the battle step is open.
 */
#include "core/flow/GamePlay.h"

#include <algorithm>

#include "business_day/MainView.h"
#include "core/audio/MusicHelper.h"
#include "engine/layout/Binder.h"
#include "meta/tutorial/GuideNode.h"
#include "night_defence/waves/MonsterManager.h"

void GamePlay::Bind(Binder& binder) {
    BIND(mLoginUi, mGameUi, mFirstUi, mGuideUi, mGameEnding);
}

void GamePlay::Next_Start() {
    mLoginUi->SetActive(false);
    MonsterManager::Instance().UpData_MonsertNum();
    MarKetInfo& market = Market();
    // One false flag keeps the first game going; a list without any, even an empty one, ends it.
    if (std::ranges::count(market.Guide_Node, false) == 0) market.IsFirstGame = false;

    if (!market.IsFirstGame) return mGameUi->SetActive(true);
    if (!IsDone(GuideNode::Intro)) return mFirstUi->SetActive(true);
    mGameUi->SetActive(true);
    if (!IsDone(GuideNode::Battle)) OpenFirstNight();
    mGuideUi->SetActive(true);
}

void GamePlay::OpenFirstNight() {
    mGameUi->SetActive(true);
    // The night screen keeps whatever music it finds, and the shop has just started its own.
    MusicHelper::GetInstance().StopMusic();
    MainView::Instance->Open_Night();
}
