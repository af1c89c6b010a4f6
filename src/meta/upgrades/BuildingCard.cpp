/*
 * Adds to an upgrade card what follows a paid level: an event, the subclass's own changes, a
 * sound, a celebration and, unless the subclass declines, a save.
 */
#include "meta/upgrades/BuildingCard.h"

#include "core/audio/MusicHelper.h"
#include "core/events/EventManager.h"
#include "core/save/LocalDataMgr.h"
#include "core/tables/Config.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Text.h"

void BuildingCard::Bind(Binder& binder) {
    UpgradeCard::Bind(binder);
    BIND(Text_Level, MaximumNote, Celebration);
}

void BuildingCard::OnDisable() {
    Celebration->SetActive(false);
}

void BuildingCard::ShowLevel(const Row& now) {
    Text_Level->SetText(Format("{0}级", now.Level));
    MaximumNote->SetActive(AtMaximum());
}

void BuildingCard::OnUpgraded() {
    // The level is already raised here, so listeners and ApplyLevel read the new one.
    EventManager::Instance().TriggerEvent(event_);
    ApplyLevel();
    MusicHelper::GetInstance().PlayEffect(Config::ShengJi);
    // Its sparks fly at each showing.
    Celebration->SetActive(false);
    Celebration->SetActive(true);
    // Comes after ApplyLevel so that its changes to the save are written too.
    if (SavesAtOnce()) Saves().Save_locality_Data();
}

void BuildingCard::OnRefused() {
    PlayClick();
}
