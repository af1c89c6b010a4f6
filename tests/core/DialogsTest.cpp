/*
 * Taps and waits its way through the confirmation panel, toasts, the reward list, the tip log and
 * rewarded videos in a running game. Ask opens the panel with an action that counts into
 * confirmed, which is how a test tells whether the action ran. Videos reuses that set-up and opens
 * the panel in its ad form with two ads left for the day.
 */
#include "core/ads/AdSDKBuilder.h"
#include "core/ads/RewardedVideoFlow.h"
#include "core/dialogs/OKPanel.h"
#include "core/dialogs/TipsManager.h"
#include "core/flow/GameUI.h"
#include "core/flow/LoginUI.h"
#include "core/save/LocalDataMgr.h"
#include "core/save/Warehouse.h"
#include "core/tables/DataManager.h"
#include "core/tables/Lookups.h"
#include "engine/scene/Clock.h"
#include "engine/widgets/ScrollView.h"
#include "stand_ins/ad_network/LocalAdNetwork.h"
#include "support/PlayTest.h"

namespace {

class Dialogs : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        Enter();
    }

    void Ask(EM_OKType type = EM_OKType::None) {
        GameUI::instance->okPanel->Init([this] { ++confirmed; }, "确定吗", type);
    }

    int confirmed = 0;
};

TEST_F(Dialogs, AConfirmationPausesAndRunsItsActionOnlyOnOK) {
    Ask();
    EXPECT_TRUE(Clock::Paused());
    play->Tap("BtnCancel");
    EXPECT_FALSE(Clock::Paused());
    EXPECT_EQ(confirmed, 0);

    // A second hold on the pause: OK gives back only the panel's own, so the clock still stands
    // afterwards.
    GameUI::instance->HoldPause();
    Ask();
    play->Tap("BtnOK");
    EXPECT_EQ(confirmed, 1);
    EXPECT_TRUE(Clock::Paused());
}

TEST_F(Dialogs, ToastsStackAndVanishInRealTime) {
    Ask();
    GameUI::ShowPop("第一条");
    play->Wait(1);
    GameUI::ShowPop("第二条");
    EXPECT_TRUE(play->Shows("第一条"));
    // The first toast is now 2.1 seconds old and the second 1.1, and the open panel has kept the
    // clock paused all along.
    play->Wait(1.1f);
    EXPECT_FALSE(play->Shows("第一条"));
    EXPECT_TRUE(play->Shows("第二条"));
}

TEST_F(Dialogs, TheRewardListShowsOnlyWhatWasWon) {
    LoginUI::Instance->ShowHintItem({MakeStack(1101, 3), MakeStack(1104, 4)}, 9, 0);
    play->Tap("ItemHintPanel/close");
    // A smaller second reward: one stack and some materials must hide the gold and the second slot
    // that the first call filled.
    LoginUI::Instance->ShowHintItem({MakeStack(1107, 31)}, 0, 50);
    EXPECT_TRUE(play->Shown("ItemHintPanel/cailiao") && play->Shown("ItemHintPanel/0"));
    EXPECT_FALSE(play->Shown("ItemHintPanel/gold") || play->Shown("ItemHintPanel/1"));
}

TEST_F(Dialogs, TheTipLogKeepsEveryLineWithAHandfulOfNodes) {
    TipsManager::Clear();
    for (int line = 0; line < 2000; ++line) TipsManager::Tip(fmt::format("第{}行", line), EM_TipColor::white);
    play->Step();
    play->Expect("第1999行");

    play->Get<ScrollView>("TipLog").ScrollToStart();
    play->Expect("第0行");
    EXPECT_LT(play->Get("TipLog/Content").ChildCount(), 30u);

    TipsManager::Clear();
    play->Step();
    EXPECT_FALSE(play->Shows("第0行"));
}

class Videos : public Dialogs {
protected:
    void SetUp() override {
        Dialogs::SetUp();
        Data().bIsNoSDK = false;
        Market().Ads_Number = 2;
        Ask(EM_OKType::ADforAddCoin);
    }

    // The cast is unchecked, so the game must run with LocalAdNetwork as its ad network.
    static LocalAdNetwork& Network() { return static_cast<LocalAdNetwork&>(*Game::Current().Find<AdNetwork>()); }
};

TEST_F(Videos, AGrantBelongsToTheVideoShownForIt) {
    play->Tap("BtnAd");
    play->Wait(1);
    play->Tap("Btn_CloseAd");
    play->Tap("BtnCancel");

    int granted = 0;
    RewardedVideoFlow::Run({.grant = [&] { ++granted; }});
    // The first video was closed after 1 second. Had it run on, it would be 3.9 seconds in by now,
    // and its grant would show up in confirmed.
    play->Wait(2.9f);
    EXPECT_TRUE(Clock::Paused());
    EXPECT_EQ(granted, 0);
    play->Wait(5);
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(confirmed, 0);
    EXPECT_EQ(Market().Ads_Number, 2);
    EXPECT_TRUE(AdSDKBuilder::Instance->bIsLoadedAD());
}

TEST_F(Videos, AFailedLoadIsToldAndTheNextPressLoadsAgain) {
    Network().failsToLoad = true;
    play->Tap("BtnAd");
    play->Wait(3.5f);
    play->Expect("广告加载失败");

    Network().failsToLoad = false;
    Ask(EM_OKType::ADforAddCoin);
    play->Tap("BtnAd");
    play->Expect("广告还没加载出来");
    EXPECT_EQ(confirmed, 1);
    play->Tap("BtnAd");
    play->Wait(3.5f);
    EXPECT_EQ(confirmed, 2);
}

TEST_F(Videos, AdFreePlayGrantsAtOnceButStillHasADailyAllowance) {
    LoginUI::Instance->SetFree_Ads(1);
    // Two ads are left, so the third press finds none: confirmed stops at 2, with no video to wait
    // for.
    for (int press = 0; press < 3; ++press) {
        Ask(EM_OKType::ADforAddCoin);
        play->Tap("BtnAd");
    }
    EXPECT_EQ(confirmed, 2);
    play->Expect("次数不够");
}

}  // namespace
