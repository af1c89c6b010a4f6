/*
 * Fills a row from the ending's table data and lifts its dimming if the ending is recorded.
 */
#include "meta/achievements/AchievementsItem.h"

#include "core/save/LocalDataMgr.h"
#include "engine/layout/Binder.h"

void AchievementsItem::Bind(Binder& binder) {
    EndingCard::Bind(binder);
    BIND(Txt_Complete, Veil, Wording);
}

void AchievementsItem::Init(int ID) {
    ShowEnding(ID);
    // Nothing is set for an ending not reached: the row keeps the look it was created with.
    if (Market().AchievementDic.contains(KeyOf(ID))) IsAchieved();
}

void AchievementsItem::IsAchieved() {
    Wording->opacity = 1;
    Veil->SetActive(false);
    Txt_Complete->SetActive(true);
}
