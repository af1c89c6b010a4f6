/*
 * Fills the dispatch office's card, up to level 10, with three percentages that share one layout.
 * Its level is kept in the Buildings record rather than the Market one.
 */
#include "meta/upgrades/PaiQian.h"

#include "core/events/EventManager.h"
#include "core/save/LocalDataMgr.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Text.h"

PaiQian::PaiQian() : BuildingCard(BuildingId::kDispatch, 10, EventClass::PaiQianUp) {}

void PaiQian::Bind(Binder& binder) {
    BuildingCard::Bind(binder);
    BIND(Text_Regression, Text_Item, Text_Special_Item, Text_Next_Regression, Text_Next_Item, Text_Next_Special_Item);
}

int& PaiQian::Level() const {
    return Buildings().PaiQianLevel;
}

void PaiQian::ShowFigures(const Row& now, const Row& next) {
    ShowLevel(now);
    // The column comes as a pointer to member, so both rows are read at the same field. A column
    // going from 10 to 15 gives 10% now, and 15 with a gain of 5% next.
    const auto show = [&](Text& current, Text& coming, auto Row::*column) {
        current.SetText(Format("{0}%", now.*column));
        ShowGain(coming, "+{0}  <color=#4FE602>(+{1}%)</color> ", now.*column, next.*column);
    };
    show(*Text_Regression, *Text_Next_Regression, &Row::DispatchSpeed);
    show(*Text_Item, *Text_Next_Item, &Row::RewardAdd);
    show(*Text_Special_Item, *Text_Next_Special_Item, &Row::SpecialRewardAdd);
}
