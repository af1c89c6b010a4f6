/*
 * Fills the card of the defence building, whose level tops out at 20. The base card picks the two
 * rows and calls ShowFigures, which writes the current figures directly and the coming ones
 * through ShowGain and ShowNext, so that these give way to a notice at the maximum.
 */
#include "meta/upgrades/BattleUp.h"

#include "core/events/EventManager.h"
#include "core/save/LocalDataMgr.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Text.h"

BattleUp::BattleUp() : BuildingCard(BuildingId::kDefence, 20, EventClass::BattleUp) {}

void BattleUp::Bind(Binder& binder) {
    BuildingCard::Bind(binder);
    BIND(Text_Attack, Text_Defense, Text_Recover_Time, Text_Battle_Num, Text_Next_Attack, Text_Next_Defense,
         Text_Next_Recover_Time, Text_Next_Battle_Num);
}

int& BattleUp::Level() const {
    // A reference into the save, so the base card's increment raises the stored level itself.
    return Market().BattleLevel;
}

void BattleUp::ShowFigures(const Row& now, const Row& next) {
    ShowLevel(now);
    Text_Attack->SetText(Format("+{0}%", now.AttADD));
    Text_Defense->SetText(Format("+{0}%", now.DurableADD));
    Text_Recover_Time->SetText(Format("+{0}秒/体力", now.RecoverySpeed));
    Text_Battle_Num->SetNumber(now.DefendMaxNum);

    ShowGain(*Text_Next_Attack, kPercentGain, now.AttADD, next.AttADD);
    ShowGain(*Text_Next_Defense, kPercentGain, now.DurableADD, next.DurableADD);
    ShowNext(*Text_Next_Recover_Time, Format("+{0}秒/体力", next.RecoverySpeed));
    ShowGain(*Text_Next_Battle_Num, "{0} <color=#4FE602>(+{1})</color> ", now.DefendMaxNum, next.DefendMaxNum);
}
