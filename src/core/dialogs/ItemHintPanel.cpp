/*
 * Fills a reward window from a list of stacks and two amounts. Init rebuilds the rows on each call
 * but leaves showing the window to its caller; the close button only hides it.
 */
#include "core/dialogs/ItemHintPanel.h"

#include "core/audio/MusicHelper.h"
#include "core/tables/DataManager.h"
#include "core/tables/Lookups.h"
#include "core/util/Util.h"
#include "engine/base/Format.h"
#include "engine/layout/Binder.h"
#include "engine/layout/Instantiate.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

namespace {

void FillRow(Node& row, const WuPingInfo& stack) {
    const std::string& name = TextOf(stack.WuPingID);
    const std::string coloured = DataManager::Item_Colour(stack.WuPingType, name);
    // Only three goods types have a colour, and no reward goes without a name.
    row.At<Text>("txtName").SetText(coloured.empty() ? name : coloured);
    row.At<Text>("txtNum").SetNumber(stack.WuPingNumber);
    Util::SetImage(row.Find("Icon"), GoodsIconPath(stack.WuPingID));
}

}  // namespace

void ItemHintPanel::Bind(Binder& binder) {
    BIND(Content, close, gold, txtGold, cailiao, txtCailiao);
}

void ItemHintPanel::Awake() {
    close->OnClick([this] {
        PlayClick();
        SetActive(false);
    });
}

void ItemHintPanel::Init(const StackList& lstWuPin, int nGold, int nCailiao) {
    // An amount of zero or less hides its whole block, so 100 coins and 0 materials show the coins
    // alone.
    gold->SetActive(nGold > 0);
    txtGold->SetNumber(nGold);
    cailiao->SetActive(nCailiao > 0);
    txtCailiao->SetNumber(nCailiao);

    // Without this the rows of the previous reward would stay above the new ones.
    Content->DestroyChildren();
    for (size_t i = 0; i < lstWuPin.size(); ++i) {
        Node& row = Instantiate("Prefabs/Dialog/RewardRow", *Content);
        row.name = ToText(i);
        // Each entry is dereferenced unchecked, so the list must hold no null.
        FillRow(row, *lstWuPin[i]);
    }
}
