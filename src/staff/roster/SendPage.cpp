/*
 * Lists the materials in stock as tiles, keeps one selected and spends a unit of it on the member
 * given to Init. Init must run before Send, which dereferences that member. Both RefreshItems and
 * a tapped tile select through Refresh, so the marked tile and the description agree.
 */
#include "staff/roster/SendPage.h"

#include "business_day/warehouse/StashManager.h"
#include "core/dialogs/Toasts.h"
#include "core/tables/DataManager.h"
#include "core/tables/Lookups.h"
#include "engine/base/Log.h"
#include "engine/layout/Binder.h"
#include "engine/layout/Instantiate.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "staff/card/StaffDetails.h"
#include "staff/roster/GiftItem.h"
#include "staff/roster/StaffManagement.h"
#include "staff/roster/Training.h"

namespace {

namespace text {
constexpr int kNoGiftSelected = 10243;
}  // namespace text

}  // namespace

void SendPage::Bind(Binder& binder) {
    BIND(btnClose, btnSend, txtDesc, Content, Receiver, staffManager);
}

void SendPage::Awake() {
    btnClose->OnClick([this] { SetActive(false); });
    btnSend->OnClick(this, &SendPage::Send);
}

void SendPage::Init(std::shared_ptr<YuanGongInfo> yuangong) {
    staff = std::move(yuangong);
    Receiver->Show(staff.get());
    RefreshItems();
}

void SendPage::RefreshItems() {
    // Cleared before the tiles are destroyed, so none of them stays selected; the null also makes
    // the loop below select the first tile it creates.
    CurrentSelect = nullptr;
    txtDesc->SetText("");
    Content->DestroyChildren();
    for (const auto& [key, stack] : StashManager::Instance().MaterialDic) {
        if (stack->WuPingNumber <= 0) continue;
        auto& tile = Instantiate<GiftItem>("Prefabs/Item/GiftItem", *Content);
        tile.Init(stack, true);
        if (!CurrentSelect) Refresh(tile);
    }
}

void SendPage::Refresh(GiftItem& tile) {
    CurrentSelect = &tile;
    tile.TogSelf->SetOnQuietly(true);
    txtDesc->SetText(TextOf(Data().ItemEntity.At(tile.wupinInfo->WuPingID).EffectDescr));
}

void SendPage::Send() {
    if (!CurrentSelect) return ShowToast(TextOf(text::kNoGiftSelected));
    Log::Info("员工增加属性，配表");
    const auto stack = CurrentSelect->wupinInfo;
    // The material's row names an entry row, and that row holds the gains.
    ApplyGift(*staff, Data().EntryTableEntity.At(Data().ItemEntity.At(stack->WuPingID).ItemEffect));
    --stack->WuPingNumber;

    Receiver->Show(staff.get());
    staffManager->RefreshTxt(staff);
    // From 3 in stock, 2 remain and the same tile is redrawn, still selected; from 1, none remain
    // and the list is rebuilt without it.
    if (stack->WuPingNumber > 0) {
        CurrentSelect->Init(stack, true);
    } else {
        RefreshItems();
    }
}
