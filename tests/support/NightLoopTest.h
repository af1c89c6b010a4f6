#pragma once

#include "core/dialogs/WindowQueue.h"
#include "core/save/LocalDataMgr.h"
#include "engine/scene/Clock.h"
#include "night_defence/shop/MarKetHp.h"
#include "playtest/Screen.h"
#include "support/PlayTest.h"

// Plays the way into a night and out of it.
class NightLoopTest : public PlayTest {
protected:
    void EnterAtNightfall(const std::string& members = R"("CurrentDay": 1)") {
        Enter(R"("Is_Battle": true, )" + members);
    }

    void AnswerChoice() {
        for (int taps = 0; taps < 4 && play->Shown("ChoiceYingYeBuff"); ++taps) {
            play->Wait(1);
            play->Tap(*Screen::Controls().back());
        }
    }

    void PlayUntilNightfall() {
        while (!Market().Is_Battle) {
            ASSERT_TRUE(play->WaitFor([] { return Market().Is_Battle || Clock::Paused(); }, 600));
            AnswerChoice();
            ASSERT_FALSE(Clock::Paused());
        }
    }

    // On a story day the fight button asks its question first.
    void OpenPreBattle() {
        play->Tap("Btn_Battle");
        if (!play->Shown("ChoiceYingYeBuff")) return;
        AnswerChoice();
        play->Tap("Btn_Battle");
    }

    void StartNight() {
        OpenPreBattle();
        if (play->Shown("MonsterView/Btn_Go")) play->Tap("MonsterView/Btn_Go");
        play->Tap("MonsterView/Btn_Start");
    }

    // Gives the shop a gun that wins whatever the tables say.
    void WinNight() {
        MarKetHp::Instance->BulletGongJiLi = 1e6f;
        MarKetHp::Instance->AtkSpeed = 0.1f;
        play->Until("BattleWin", 900);
    }

    // The revive waits for a finger lifted a moment before, as the tap that began the night.
    void LoseNight() {
        MarKetHp::Instance->Set_Hp(static_cast<int>(Market().MaxHp) + 1);
        play->Wait(WindowQueue::kTouchCalmSeconds);
    }

    // From the first fall of a run to its defeat screen.
    void Surrender() {
        LoseNight();
        play->Tap("Btn_Surrender");
        if (play->Shown("mGameEnding")) play->Tap("mGameEnding/Btn_Close");
    }

    void CloseReport() {
        play->Until("DailyPaperUp");
        play->Tap("DailyPaperUp/Btn_OK");
        play->Tap("YuanGongZhaoMuPanel/btnClose");
    }
};
