/*
 * Plays nights that are started with the back office's phase button. The tests follow a night to
 * its end, won or lost, measure how each item moves a monster, and build and demolish on the
 * slots. Each one begins in the running night that SetUp leaves behind, with the tools for nights
 * and phases already open.
 */
#include "core/tables/DataManager.h"
#include "night_defence/build_menu/JianZaoManager.h"
#include "night_defence/monsters/MonsterCtr.h"
#include "night_defence/screen/NightPanelUI.h"
#include "night_defence/waves/Wave.h"
#include "support/BackOfficeTest.h"

namespace {

class PhaseButtonTest : public BackOfficeTest {
protected:
    void SetUp() override {
        BackOfficeTest::SetUp();
        EnterRich();
        OpenTool("Btn_NightTools");
        OpenTool("Btn_Phases");
        StartNightByPhaseButton();
    }
};

TEST_F(PhaseButtonTest, ASurvivedNightLeadsToALiveMorning) {
    Taps({"BtnYingYeStat", "BtnOK"});
    play->Step();
    EXPECT_FALSE(play->CanTap("BtnYingYeStat"));
    // Enough attack for the night to be won without any play; it is given up to 900 seconds.
    MarKetHp::Instance->BulletGongJiLi = 1e6f;
    MarKetHp::Instance->AtkSpeed = 0.1f;
    play->Until("mGameGoOn", 900);
    play->Tap("BtnGoOn");
    EXPECT_EQ(Market().CurrentDay, 2);
    EXPECT_EQ(Market().mChaoShiType, ChaoShiType::ZhunBeiYingYe);

    PlayUntilNightfall();
    StartNight();
    EXPECT_TRUE(play->Shown("TeX_MaxNum"));
    WinNight();
}

TEST_F(PhaseButtonTest, ALostNightStartsANewRun) {
    Surrender();
    play->Tap("BtnOut");
    EXPECT_EQ(Market().CurrentDay, 0);
    EXPECT_FALSE(play->Shown("NightPanelUI"));
    EXPECT_FALSE(play->Shown("mGameOver"));
}

TEST_F(PhaseButtonTest, TheItemsPushHoldAndSlowTheMonsters) {
    MarKetHp::Instance->AtkSpeed = 0;
    // The first wave comes after the night's first wait, longest on the first night alone.
    play->Until("Monster", static_cast<float>(TonightsLevel().FirstWait) + 30);
    // The reference is used to the end of the test, so this monster has to stay alive that long.
    const MonsterCtr& monster = *NightPanelUI::Instance->mMonsterList.front();
    // Nothing is pushed off the top of the screen, so it has to come in first.
    ASSERT_TRUE(play->WaitFor([&] { return monster.GetNode().CanvasPosition().y < 800; }));
    // Gives the change in height after the tap: above 0 the monster was pushed back up, below 0 it
    // walked on down.
    const auto risenAfter = [&](std::string_view item, float seconds) {
        play->Tap(item);
        const float from = monster.GetNode().LocalPosition().y;
        play->Wait(seconds);
        return monster.GetNode().LocalPosition().y - from;
    };
    play->Tap("Tog_Items");
    EXPECT_NEAR(risenAfter("Rocket/btnUse", 0.95f), 200, 15);
    // A frozen monster stays within 2 units of its place for 4.8 seconds, where a walking one
    // would have come down.
    EXPECT_NEAR(risenAfter("Blizzard/btnUse", 4.8f), 1, 1);
    const float speed = monster.mMoveSpeed;
    EXPECT_LT(risenAfter("Tar/btnUse", 1), 0) << "it walks on";
    // Compared with the speed read just before the tap, so the test needs no speed from the
    // tables.
    EXPECT_EQ(monster.mMoveSpeed, speed / 2);
}

TEST_F(PhaseButtonTest, TheBuildMenuPicksForFreeAndDemolitionClearsTheSelectedSlot) {
    Buildings().PaoTaLevel = 2;
    // Two slots are taken, so that demolishing the selected slot 7 can be seen to leave slot 3
    // alone.
    Buildings().JianZhaoDic = {{"3", {BuildingId::kWall}}, {"7", {BuildingId::kArrowTower}}};
    const int coins = Market().MarketCoin;
    Taps({"Tog_Build", "PaoTa/BtnJianZhao"});
    EXPECT_EQ(JianZaoManager::Instance().mBuildingUpgradesData->Level, 2);
    EXPECT_EQ(Market().MarketCoin, coins);

    Market().mChaoShiType = ChaoShiType::ChaiChu;
    Taps({"Slot7/TowerBase", "BtnYingYeStat"});
    EXPECT_THAT(Buildings().JianZhaoDic, testing::ElementsAre(testing::Key("3")));
    EXPECT_FALSE(play->Shown("Slot7/TowerBase"));
    EXPECT_EQ(Market().mChaoShiType, ChaoShiType::FangYuDiRen);
}

}  // namespace
