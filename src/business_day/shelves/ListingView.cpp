/*
 * Lets the player pick a stack for one shelf. The shelf puts itself into Temp_Item before the
 * dialog opens, and OnEnable reads it to show the present goods beside a fresh list of tiles. A
 * tapped tile reports back through On_UpDateTxt, and OK has ListingManager make the swap.
 */
#include "business_day/shelves/ListingView.h"

#include "business_day/shelves/HuoJIaItem.h"
#include "business_day/shelves/ListingManager.h"
#include "core/audio/MusicHelper.h"
#include "core/tables/Lookups.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"

namespace {

// `goods` may be null, which hides the label.
void ShowPriceLabel(const WuPingInfo* goods, Node& label, Image& icon, Text& name, Text& price) {
    label.SetActive(goods != nullptr);
    if (!goods) return;
    icon.SetPicture(GoodsIconPath(goods->WuPingID));
    name.SetText(TextOf(goods->WuPingID));
    price.SetNumber(goods->Price);
}

}  // namespace

void ListingView::Bind(Binder& binder) {
    BIND(Content, Btn_OK, Btn_Close);
    BIND(Selected, Img_Icon, Txt_Name, Txt_Number);
    BIND(Txt_Obj, Img_Temp_Icon, Txt_Temp_Name, Txt_Temp_Number);
}

void ListingView::Awake() {
    Instance = this;
    Btn_OK->OnClick(this, &ListingView::OnClick_OK);
    Btn_Close->OnClick(this, &ListingView::OnClick_Close);
}

void ListingView::OnEnable() {
    HoldPause();
    ShowShelfGoods();
    // Closing cleared the last selection, so this normally hides the label of the picked goods.
    On_UpDateTxt();
    auto& listing = ListingManager::Instance();
    // Genrerate builds from Temp_List, which has to be brought up to date with the warehouse
    // first.
    listing.UpDate_ListingDic();
    listing.Genrerate(*Content);
    Content->GetInParents<ScrollView>()->ScrollToStart();
}

// A selection left behind would be stocked, unseen, by the next OK.
void ListingView::OnDisable() {
    auto& listing = ListingManager::Instance();
    listing.Temp_Item = nullptr;
    listing.Temp_PingInfo = nullptr;
}

void ListingView::ShowShelfGoods() {
    const HuoJIaItem* shelf = ListingManager::Instance().Temp_Item;
    // A sold-out shelf still has its record, with a count of 0, and is shown like one never
    // stocked.
    const WuPingInfo* goods = shelf && shelf->Count() > 0 ? shelf->WuPingInfoDate.get() : nullptr;
    ShowPriceLabel(goods, *Txt_Obj, *Img_Temp_Icon, *Txt_Temp_Name, *Txt_Temp_Number);
}

void ListingView::On_UpDateTxt() {
    ShowPriceLabel(ListingManager::Instance().Temp_PingInfo.get(), *Selected, *Img_Icon, *Txt_Name, *Txt_Number);
}

void ListingView::OnClick_OK() {
    // OK without a selection just closes the dialog and leaves the shelf as it was.
    if (auto& listing = ListingManager::Instance(); listing.Temp_PingInfo) listing.Item_Fill_in();
    OnClick_Close();
}

void ListingView::OnClick_Close() {
    PlayClick();
    // OnDisable clears the shelf and the selection, so the swap must be done before this.
    SetActive(false);
}
