/*
 * Shows one tab of the warehouse at a time, with details of the tapped stack. Each tab's toggle
 * leads to SwitchTab, which swaps the tiles, and a tapped tile comes back through Refresh_Content.
 * OnEnable renews StashManager's views before the first tab is shown, since SwitchTab only reads
 * them.
 */
#include "business_day/warehouse/StashView.h"

#include "business_day/warehouse/StashManager.h"
#include "core/audio/MusicHelper.h"
#include "core/tables/Lookups.h"
#include "engine/base/Format.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"

void StashView::Bind(Binder& binder) {
    BIND(_ScrollView, Content, Tog_Product, Tog_Book, Tog_Material, Btn_OnClose);
    BIND(Obj_Item, Img_Icon, Tex_Content, Txt_Item_Name, Txt_Price);
}

void StashView::Awake() {
    Instance = this;
    Tog_Product->OnChange(this, &StashView::OnClick_Produce);
    Tog_Material->OnChange(this, &StashView::OnClick_Materia);
    Tog_Book->OnChange(this, &StashView::OnClic_Book);
    Btn_OnClose->OnClick(this, &StashView::OnClicl_Close);
}

void StashView::OnEnable() {
    HoldPause();
    StashManager::Instance().DicDataUpDate();
    // Setting the toggle quietly leaves the filling to the direct call below, which works even if
    // this tab was already on.
    Tog_Product->SetOnQuietly(true);
    OnClick_Produce(true);
}

void StashView::SwitchTab(bool on, int goodsType) {
    // The tab being left reports a change too, and must not rebuild the list.
    if (!on) return;
    PlayClick();
    Obj_Item->SetActive(false);
    // Genrerate appends, so without this the old tab's tiles would stay among the new.
    StashManager::Instance().Destroy_Conten();
    StashManager::Instance().Genrerate(goodsType, *Content);
    _ScrollView->ScrollToStart();
}

void StashView::Refresh_Content() {
    const auto& stack = StashManager::Instance().Temp_PingInfo;
    Obj_Item->SetActive(stack != nullptr);
    if (!stack) return;

    Img_Icon->SetPicture(GoodsIconPath(stack->WuPingID));
    Txt_Item_Name->SetText(TextOf(stack->WuPingID));
    Tex_Content->SetText(TextOf(stack->EffectDescr));
    const bool sells = stack->WuPingType == GoodsType::kShelfGoods;
    Txt_Price->SetText(sells ? Format("价格：{0}", stack->Price) : "价格：不可出售");
}

void StashView::OnClicl_Close() {
    PlayClick();
    SetActive(false);
}
