/*
 * Opens the settings and taps btnDebug eleven times to reach the log, which must show tags as
 * plain text; closing the log leaves the clock paused until the settings close too.
 */
#include "engine/scene/Clock.h"
#include "support/PlayTest.h"

using SettingsTest = PlayTest;

TEST_F(SettingsTest, TheEleventhTapOpensTheLog) {
    Enter();
    Log::Info("a line with <color=#FF0000>tags</color>");
    play->Tap("btnSetting");
    for (int taps = 0; taps < 10; ++taps) play->Tap("btnDebug");
    EXPECT_FALSE(play->Shown("DebugPanel"));
    play->Tap("btnDebug");
    play->Expect("a line with <color=#FF0000>tags</color>");

    play->Tap("DebugPanel/Btn_Close");
    EXPECT_TRUE(Clock::Paused());
    play->Tap("BtnClose");
    EXPECT_FALSE(Clock::Paused());
}
