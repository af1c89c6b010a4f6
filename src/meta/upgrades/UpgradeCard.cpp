/*
 * Shows a building's current and next level with the price, and sells the upgrade. Each refresh
 * reads the level from the save through Level() and hands two table rows to the subclass. A click
 * checks both balances, pays, raises the level, redraws and only then calls OnUpgraded.
 */
#include "meta/upgrades/UpgradeCard.h"

#include <algorithm>

#include "core/dialogs/Toasts.h"
#include "core/save/LocalDataMgr.h"
#include "core/tables/Config.h"
#include "core/tables/Lookups.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

namespace {

void ShowPrice(Node& block, Text& label, int price, int balance) {
    // A price of 0 hides its block. A price equal to the balance can still be paid and is not
    // marked as danger.
    block.SetActive(price > 0);
    label.SetNumber(price);
    label.SetColour(Colour::Named(price > balance ? "danger" : "text"));
}

}  // namespace

void UpgradeCard::Bind(Binder& binder) {
    BIND(CoinXiaoHao, CaiLiaoXiaoHao, TxtCoinXiaoHao, TxtCaiLiaoXiaoHao, BtnShengJi, Maxlevel);
}

void UpgradeCard::Awake() {
    BtnShengJi->OnClick(this, &UpgradeCard::OnClickShengJi);
}

const BuildingUpgradesData& UpgradeCard::CurrentRow() const {
    // A saved level above the maximum reads the maximum's row.
    return BuildingRow(buildingId_, std::min(Level(), Maxlevel));
}

void UpgradeCard::ShowNext(Text& label, std::string_view figure) const {
    label.SetText(AtMaximum() ? Config::ManJi : figure);
}

void UpgradeCard::UpdateMarketUpgradesInfo() {
    const Row& now = CurrentRow();
    ShowFigures(now, AtMaximum() ? now : BuildingRow(buildingId_, now.Level + 1));
    // Hiding the button is what ends upgrading at the maximum, as the click handler relies on it.
    BtnShengJi->SetActive(!AtMaximum());
    ShowPrice(*CoinXiaoHao, *TxtCoinXiaoHao, now.ConsumeCoin, Market().MarketCoin);
    ShowPrice(*CaiLiaoXiaoHao, *TxtCaiLiaoXiaoHao, now.ConsumeMaterial, Market().MarketCaiLiao);
}

void UpgradeCard::OnClickShengJi() {
    const Row& now = CurrentRow();
    const bool coinsShort = Market().MarketCoin < now.ConsumeCoin;
    if (coinsShort || Market().MarketCaiLiao < now.ConsumeMaterial) {
        // When both are short, only the coins are named.
        ShowToast(coinsShort ? Config::JinBiBuZhu : Config::CaiLiaoBuZhu);
        OnRefused();
        return;
    }
    Saves().Set_Coin(-now.ConsumeCoin);
    Saves().Set_CaiLiao(-now.ConsumeMaterial);
    // Raised after paying, since the price belongs to the level being left.
    ++Level();
    UpdateMarketUpgradesInfo();
    OnUpgraded();
}
