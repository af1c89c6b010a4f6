/*
 * Shows the market's coins and materials, rewriting both whenever the balances change and whenever
 * the component is enabled.
 */
#include "core/dialogs/BalanceCounters.h"

#include "core/save/LocalDataMgr.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Text.h"

void BalanceCounters::Bind(Binder& binder) {
    BIND(Txt_Coins, Txt_Materials);
}

void BalanceCounters::Awake() {
    // The handle is tested because the save data's event may outlive this window.
    Saves().BalancesChanged.Add([self = Handle<BalanceCounters>(this)] {
        if (self) self->Refresh();
    });
}

void BalanceCounters::Refresh() {
    Txt_Coins->SetNumber(Market().MarketCoin);
    Txt_Materials->SetNumber(Market().MarketCaiLiao);
}
