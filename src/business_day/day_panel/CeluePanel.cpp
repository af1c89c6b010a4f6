/*
 * Moves the pricing strategy by one step per press and keeps the step counter, the price figure
 * and the wish to buy in line with each other.
 */
#include "business_day/day_panel/CeluePanel.h"

#include "core/audio/MusicHelper.h"
#include "core/save/LocalDataMgr.h"
#include "core/tables/Lookups.h"
#include "engine/base/Format.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

namespace {

namespace text {
constexpr int kPriceStep = 10107;
constexpr int kDesireToBuy = 10108;
}  // namespace text

constexpr int kMostSteps = 10;

}  // namespace

void CeluePanel::Bind(Binder& binder) {
    BIND(btnUp, btnDown, txtPriceValue, txtYuWangValue);
}

void CeluePanel::Awake() {
    btnUp->OnClick(this, &CeluePanel::UpOnClick);
    btnDown->OnClick(this, &CeluePanel::DownOnClick);
}

void CeluePanel::Step(int direction) {
    PlayClick();
    MarKetInfo& market = Market();
    // Only the limit in the direction of the press counts: at 10 an up press changes nothing,
    // while a down press still leads to 9.
    if (direction > 0 ? market.nCelveCount >= kMostSteps : market.nCelveCount <= -kMostSteps) return;
    // The three move together: two up presses add 2 to the price figure and take 2 off the wish to
    // buy.
    market.nCelveCount += direction;
    market.JiaGeCeLve += static_cast<float>(direction);
    market.GouMaiYuWang -= static_cast<float>(direction);
    RefreshText();
}

void CeluePanel::RefreshText() {
    txtPriceValue->SetText(Format(TextOf(text::kPriceStep), Market().JiaGeCeLve));
    txtYuWangValue->SetText(Format(TextOf(text::kDesireToBuy), Market().GouMaiYuWang));
}
