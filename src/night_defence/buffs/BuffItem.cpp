/*
 * Draws one buff as a card with its texts, picture, level pips and the group it is for. Init
 * copies what it needs into the widgets and does not keep the buff, so a changed buff needs
 * another Init. The pips are existing children of Content that are switched on and off, never
 * created here.
 */
#include "night_defence/buffs/BuffItem.h"

#include "core/tables/Lookups.h"
#include "engine/base/Format.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "night_defence/buffs/Buff.h"

namespace {

namespace text {
constexpr int kForEveryone = 10262;
constexpr int kForShop = 10255;
constexpr int kForArchers = 10256;
constexpr int kForThrowers = 10257;
constexpr int kForGuards = 10258;
}  // namespace text

struct TargetLabel {
    int textId;
    std::string_view icon;
};

TargetLabel LabelOf(BuffTarget target) {
    switch (target) {
        case BuffTarget::Shop: return {text::kForShop, "Icons/战场图标二"};
        case BuffTarget::Archer:
        // Both archer families share one label and icon, so the card does not tell them apart.
        case BuffTarget::SpecialArrows: return {text::kForArchers, "Icons/战场图标四"};
        case BuffTarget::Thrower: return {text::kForThrowers, "Icons/战场图标三"};
        case BuffTarget::Guard: return {text::kForGuards, "Icons/战场图标一"};
        // Takes Everyone and also a table value outside the enum. The icon is the same as the
        // shop's, and only the text differs.
        default: return {text::kForEveryone, "Icons/战场图标二"};
    }
}

}  // namespace

void BuffItem::Bind(Binder& binder) {
    BIND(txtTitle, txtDesc, txtTarget, Icon, Picture, Content, Outline);
    binder.Sibling(button);
}

void BuffItem::Init(const Buff& buffInfo) {
    txtTitle->SetText(buffInfo.buffName);
    txtDesc->SetText(buffInfo.Description());
    Picture->SetPicture(Format("Icons/Buffs/{0}", buffInfo.buffID));
    ShowPips(buffInfo);

    const TargetLabel label = LabelOf(buffInfo.BuffType);
    txtTarget->SetText(TextOf(label.textId));
    Icon->SetPicture(label.icon);
}

// One pip for each level, lit for those already held. A buff with more levels than there are pips shows none.
void BuffItem::ShowPips(const Buff& buff) {
    Content->SetActive(buff.nLevelMax <= static_cast<int>(Content->ChildCount()));
    int level = 1;
    for (Node* pip : Content->Children()) {
        pip->SetActive(level <= buff.nLevelMax);
        // The level on the card is the one being offered, so it stays unlit itself: an offer of
        // level 3 out of 5 shows five pips with the first two lit.
        pip->At("img").SetActive(level < buff.nCurrentLevel);
        ++level;
    }
}

void BuffItem::OnPointerDown(const PointerEvent&) {
    // Pressing a card whose button is not interactable clears the highlight instead of setting it.
    ShowPressed(button->Interactable());
}

void BuffItem::ShowPressed(bool pressed) {
    Outline->SetActive(pressed);
    for (Node* pip : Content->Children()) pip->At("select").SetActive(pressed);
}
