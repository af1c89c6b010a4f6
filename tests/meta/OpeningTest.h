#pragma once

#include <set>

#include "core/tables/DataManager.h"
#include "meta/introduction/StarterGoods.h"
#include "meta/tutorial/GuideBg.h"
#include "support/NightLoopTest.h"

// Plays the introduction and the tutorial as a player would who taps whatever is offered.
class OpeningTest : public NightLoopTest {
protected:
    void EnterIntroduction() {
        Launch();
        play->Tap("BtnLogin");
    }

    // A first game with this many chapters done, the introduction counted.
    void EnterTutorial(int chaptersDone, const std::string& members = "") {
        std::string flags;
        for (int chapter = 0; chapter < 5; ++chapter) {
            flags += std::string(chapter > 0 ? ", " : "") + (chapter < chaptersDone ? "true" : "false");
        }
        Launch(Offline(R"({"Guide_Node": [)" + flags + "]" + (members.empty() ? "" : ", " + members) + "}"));
        for (int question = 1; question <= StarterGoods::kQuestions; ++question) StarterGoods::Grant(question, 1);
        play->Tap("BtnLogin");
    }

    void AnswerQuestions() { play->Run("tap Btn_Select_1\ntap Btn_Select_2\ntap Btn_Select_3"); }

    // The page that the player sees, or 0.
    int Page() const {
        return play->Shown("mGuideUi/Veil") ? play->Get("mGuideUi/Veil").GetInParents<GuideBg>()->Guide_ID : 0;
    }

    void PressPage() {
        ASSERT_TRUE(play->WaitFor([] { return Screen::Controls().size() == 1; }, 2)) << "page " << Page();
        play->Tap(*Screen::Controls().front());
    }

    // Stops with `page` up; without one it plays to the end of the tutorial.
    void PlayTo(int page = -1) {
        for (int turn = 0; turn < 1200 && Market().IsFirstGame && Page() != page && !HasFailure(); ++turn) {
            if (Page() != 0) {
                pagesSeen.insert(Page());
                PressPage();
            } else {
                PlayBetweenPages();
            }
        }
        ASSERT_TRUE(page < 0 ? !Market().IsFirstGame : Page() == page) << "stopped at page " << Page();
    }

    void ExpectFreePlay() {
        if (play->Shown("StaffManagement")) play->Tap("StaffManagement/btnClose");
        EXPECT_FALSE(Market().IsFirstGame);
        EXPECT_FALSE(Clock::Paused());
        EXPECT_TRUE(play->CanTap("Btn_Battle"));
    }

    std::set<int> pagesSeen;

private:
    void PlayBetweenPages() {
        for (const char* button : {"buff1", "BattleWin/Btn_OK", "DailyPaperUp/Btn_OK"}) {
            if (play->Shown(button) && play->CanTap(button)) return play->Tap(button);
        }
        if (play->Shown("NightPanelUI")) MarKetHp::Instance->BulletGongJiLi = 1e6f;
        play->Wait(0.5f);
    }
};
