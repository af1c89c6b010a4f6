#include "meta/upgrades/UpgradesView.h"

#include "core/audio/MusicHelper.h"
#include "core/save/LocalDataMgr.h"
#include "engine/base/Log.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"

namespace {

void ShowWith(Toggle& tab, Handle<Node> card) {
    tab.OnChange([card](bool on) {
        PlayClick();
        card->SetActive(on);
    });
}

}  // namespace

void UpgradesView::Bind(Binder& binder) {
    BIND(Btn_Bg, ChaoShi, Battle, PaiQian, ChaoShiCard, BattleCard, PaiQianCard, Txt_Coins, Txt_Materials);
}

void UpgradesView::Awake() {
    Instance = this;
    Btn_Bg->OnClick(this, &UpgradesView::OnClick_CloseView);
    ShowWith(*ChaoShi, ChaoShiCard);
    ShowWith(*Battle, BattleCard);
    ShowWith(*PaiQian, PaiQianCard);
    Saves().BalancesChanged.Add([window = Handle<UpgradesView>(this)] {
        if (window && window->IsShown()) window->ShowBalances();
    });
}

void UpgradesView::OnEnable() {
    HoldPause();
    ShowBalances();
}

void UpgradesView::ShowBalances() {
    Txt_Coins->SetNumber(Market().MarketCoin);
    Txt_Materials->SetNumber(Market().MarketCaiLiao);
}

void UpgradesView::OnClick_CloseView() {
    PlayClick();
    Log::Info("关闭当前界面");
    SetActive(false);
}
