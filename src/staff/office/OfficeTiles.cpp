/*
 * Fills the office's person tiles and sends office tips both to the tip log and to a toast.
 */
#include "staff/office/OfficeTiles.h"

#include "core/dialogs/Toasts.h"
#include "core/tables/DataManager.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

void ShowPerson(Node& tile, const YuanGongInfo* member) {
    // Just one of the two parts is active. A vacant tile returns early, and its hidden part keeps
    // whatever it held.
    tile.At("Filled").SetActive(member != nullptr);
    tile.At("Vacant").SetActive(member == nullptr);
    if (!member) return;
    tile.At<Image>("Icon").SetPicture(member->IconPath);
    tile.At<Text>("TxtName").SetText(Data().GetYuanGongName(member->Name));

    Text& state = tile.At<Text>("TxtPaiQianInfo");
    state.SetText(DataManager::GetPaiQianInfo(member->mYongGongStat));
    // Idle members get the quiet colour, and every other state the main one.
    state.SetColour(Colour::Named(member->mYongGongStat == YuanGongStat::KongXian ? "quiet" : "main"));
}

void OfficeTip(std::string_view tip, EM_TipColor colour) {
    TipsManager::Tip(tip, colour);
    ShowToast(tip);
}
