/*
 * Registers the classes of the features around the main day and night play: achievements,
 * fortification upgrades, introduction, rank, settings, tutorial and upgrades. App calls it once
 * while it is being built, before any scene loads. A new class that a layout names needs both its
 * header and its line here.
 */
#include "app/components/Components.h"
#include "engine/layout/ComponentRegistry.h"
#include "meta/achievements/AchieveView.h"
#include "meta/achievements/AchievementsItem.h"
#include "meta/achievements/GameEndingView.h"
#include "meta/achievements/StatsView.h"
#include "meta/fortifications/JianTaShiUp.h"
#include "meta/fortifications/JianZhuDetaiShow.h"
#include "meta/fortifications/PaoTaShiUp.h"
#include "meta/fortifications/ShengJiShow.h"
#include "meta/fortifications/WeiQianShiUp.h"
#include "meta/introduction/FirstGame.h"
#include "meta/introduction/FirstGameView.h"
#include "meta/introduction/Introduction.h"
#include "meta/introduction/VideoPlay.h"
#include "meta/rank/RankDistrictItem.h"
#include "meta/rank/RankItem.h"
#include "meta/rank/RankView.h"
#include "meta/settings/BackOffice.h"
#include "meta/settings/BackOfficeButtons.h"
#include "meta/settings/GameSetting.h"
#include "meta/settings/LogConsole.h"
#include "meta/settings/ThankView.h"
#include "meta/tutorial/GuideBg.h"
#include "meta/tutorial/GuideBtn.h"
#include "meta/tutorial/GuideUi.h"
#include "meta/tutorial/Spotlight.h"
#include "meta/upgrades/BattleUp.h"
#include "meta/upgrades/ChaoShiUp.h"
#include "meta/upgrades/PaiQian.h"
#include "meta/upgrades/UpgradesView.h"

void RegisterMeta(ComponentRegistry& registry) {
    // In alphabetical order.
    REGISTER(AchieveView);
    REGISTER(AchievementsItem);
    REGISTER(BackOffice);
    REGISTER(BackOfficeButtons);
    REGISTER(BattleUp);
    REGISTER(ChaoShiUp);
    // FirstGame and FirstGameView are two separate classes with a header each, so neither line
    // covers the other.
    REGISTER(FirstGame);
    REGISTER(FirstGameView);
    REGISTER(GameEndingView);
    REGISTER(GameSetting);
    REGISTER(GuideBg);
    REGISTER(GuideBtn);
    REGISTER(GuideUi);
    REGISTER(Introduction);
    REGISTER(JianTaShiUp);
    REGISTER(JianZhuDetaiShow);
    REGISTER(LogConsole);
    // Comes from meta/upgrades. The classes whose names merely start with PaiQian belong to the
    // staff folder and are listed in RegisterStaff.
    REGISTER(PaiQian);
    REGISTER(PaoTaShiUp);
    // The district entry and the plain RankItem are separate components; a layout that uses both
    // needs both lines.
    REGISTER(RankDistrictItem);
    REGISTER(RankItem);
    REGISTER(RankView);
    REGISTER(ShengJiShow);
    REGISTER(Spotlight);
    REGISTER(StatsView);
    REGISTER(ThankView);
    REGISTER(UpgradesView);
    REGISTER(VideoPlay);
    // Spelt WeiQian, without the g of WeiQiangItem in the night list; a search for one spelling
    // misses the other.
    REGISTER(WeiQianShiUp);
}
