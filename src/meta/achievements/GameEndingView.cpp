/*
 * Fills the window and records the ending in one step, then opens the defeat screen on closing.
 */
#include "meta/achievements/GameEndingView.h"

#include "engine/layout/Binder.h"
#include "engine/widgets/Button.h"
#include "meta/achievements/AchieveManager.h"
#include "night_defence/screen/NightPanelUI.h"

void GameEndingView::Bind(Binder& binder) {
    EndingCard::Bind(binder);
    BIND(Btn_Close);
}

void GameEndingView::Awake() {
    Btn_Close->OnClick([this] {
        SetActive(false);
        NightPanelUI::Instance->Open_Battle_Lose();
    });
}

void GameEndingView::Init(int ID) {
    ShowEnding(ID);
    // Recorded here and not on closing, so the ending counts even if the window is never closed.
    AchieveManager::Instance().RecordEnding(ID);
}
