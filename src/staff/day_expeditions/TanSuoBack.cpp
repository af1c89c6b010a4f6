/*
 * Reports the goods brought home, both as rows in a window and as tips. Init rebuilds the rows
 * from the counts it is given; the button only hides the window.
 */
#include "staff/day_expeditions/TanSuoBack.h"

#include "core/audio/MusicHelper.h"
#include "core/dialogs/TipsManager.h"
#include "core/tables/Lookups.h"
#include "engine/base/Format.h"
#include "engine/layout/Binder.h"
#include "engine/layout/Instantiate.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "staff/day_expeditions/TanSuoBackItem.h"

namespace {

namespace text {
constexpr int kExpeditionBack = 10223;
}  // namespace text

}  // namespace

void TanSuoBack::Bind(Binder& binder) {
    BIND(Content, btnOK, txtDesc);
}

void TanSuoBack::Awake() {
    txtDesc->SetText(TextOf(text::kExpeditionBack));
    btnOK->OnClick([this] {
        PlayClick();
        SetActive(false);
    });
}

void TanSuoBack::Init(const tsl::ordered_map<int, int>& dicItems) {
    // Clears the rows of the last report, which would otherwise stay above the new ones.
    Content->DestroyChildren();
    // The heading tip is left out when nothing was brought home.
    if (!dicItems.empty()) TipsManager::Tip(TextOf(text::kExpeditionBack), EM_TipColor::gray);
    // An ordered_map keeps the order of insertion, so rows and tips appear in the order in which
    // the items were added.
    for (const auto& [itemId, count] : dicItems) {
        auto& row = Instantiate<TanSuoBackItem>("Prefabs/Office/TanSuoBackItem", *Content);
        row.GetNode().name = ToText(row.GetNode().SiblingIndex());
        row.Init(itemId, count);
        TipsManager::Tip(Format("{0}*{1}", TextOf(itemId), count), EM_TipColor::white);
    }
}
