/*
 * Fills a goods tile from a stack and turns a tap on it into a selection. Init has to run before a
 * tap, because OnSelected passes on the stack that Init stored. The choice travels through
 * ListingManager's Temp_PingInfo, from which ListingView reads it back.
 */
#include "business_day/shelves/ListingItem.h"

#include "business_day/shelves/ListingManager.h"
#include "business_day/shelves/ListingView.h"
#include "core/audio/MusicHelper.h"
#include "core/tables/DataManager.h"
#include "core/tables/Lookups.h"
#include "engine/layout/Binder.h"
#include "engine/layout/Instantiate.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"

ListingItem& ListingItem::Display(std::shared_ptr<WuPingInfo> stack, Node& parent) {
    auto& tile = Instantiate<ListingItem>(kTemplate, parent);
    tile.Init(std::move(stack), false);
    return tile;
}

void ListingItem::Bind(Binder& binder) {
    BIND(Icon, GradeGlow, TxtName, TxtNumber);
    binder.Sibling(TogSelf);
}

void ListingItem::Awake() {
    TogSelf->OnChange([this](bool on) {
        // The toggle also reports being switched off, and only switching on is a choice.
        if (!on) return;
        PlayClick();
        OnSelected();
    });
}

void ListingItem::OnEnable() {
    TogSelf->SetOnQuietly(false);
}

void ListingItem::Init(std::shared_ptr<WuPingInfo> wuPingInfo, bool IsChange) {
    wupinInfo = std::move(wuPingInfo);
    const ItemData& item = Data().ItemEntity.At(wupinInfo->WuPingID);
    Icon->SetPicture(GoodsIconPath(item.Id));
    Icon->SetAlpha(wupinInfo->WuPingNumber > 0 ? 1 : 0.35f);
    // Grades 1 to 3 become frames 0 to 2; a grade of 0 shows frame 0 and a grade of 5 frame 2.
    GradeGlow->SetFrame(std::clamp(item.Grade, 1, 3) - 1);
    TxtName->SetText(ColouredItemName(item.Id));
    TxtNumber->SetNumber(wupinInfo->WuPingNumber);
    TogSelf->SetInteractable(IsChange);
}

void ListingItem::OnSelected() {
    ListingManager::Instance().Temp_PingInfo = wupinInfo;
    ListingView::Instance->On_UpDateTxt();
}
