/*
 * Ends a lost night: showing the window clears the field and the drops, and its button resets the
 * game through GameUI.
 */
#include "core/flow/GameOver.h"

#include "core/audio/MusicHelper.h"
#include "core/flow/GameUI.h"
#include "engine/base/Log.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Button.h"
#include "night_defence/night_end/NightEnd.h"
#include "night_defence/roster/NightManager.h"
#include "night_defence/screen/NightPanelUI.h"

void GameOver::Bind(Binder& binder) {
    BIND(BtnOut);
}

void GameOver::Awake() {
    BtnOut->OnClick([this] {
        Log::Info("执行");
        PlayClick();
        SetActive(false);
        GameUI::GameReSet();
    });
}

void GameOver::OnEnable() {
    HoldPause();
    CloseFight();
    NightPanelUI::Instance->ClearField();
    // StaffChosenForNextRun reads this list during the reset, so it has to be empty by then.
    NightManager::Instance().Battle_Next_List.clear();
    BattleDropManager::Instance().Drop_Dic.clear();
}
