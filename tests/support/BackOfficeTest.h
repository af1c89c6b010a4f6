#pragma once

#include "support/NightLoopTest.h"

// Reaches the back office the only way there is: through the debug panel.
class BackOfficeTest : public NightLoopTest {
protected:
    // A first day, with coins and materials to spare.
    void EnterRich(const std::string& members = "") {
        Enter(R"("CurrentDay": 1, "MarketCoin": 900000, "MarketCaiLiao": 9000)" +
              (members.empty() ? "" : ", " + members));
    }

    void OpenTool(std::string_view button) {
        play->Tap("btnSetting");
        for (int taps = 0; taps < 20 && !play->Shown("DebugPanel"); ++taps) play->Tap("btnDebug");
        play->Tap(button);
        play->Step();
    }

    void Taps(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) play->Tap(name);
    }

    void StartNightByPhaseButton() {
        Taps({"BtnYingYeStat", "BtnYingYeStat", "BtnOK"});
        ASSERT_TRUE(play->WaitFor([this] { return play->CanTap("BtnYingYeStat"); }));
        play->Tap("BtnYingYeStat");
    }
};
