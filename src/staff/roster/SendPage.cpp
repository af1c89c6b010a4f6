#include "staff/roster/SendPage.h"

#include "business_day/warehouse/StashManager.h"
#include "core/dialogs/Toasts.h"
#include "core/tables/DataManager.h"
#include "core/tables/Lookups.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/layout/Binder.h"
#include "engine/layout/Instantiate.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "staff/card/StaffDetails.h"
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
    CurrentSelect = nullptr;
    txtDesc->SetText("");
    Content->DestroyChildren();
    for (const auto& [key, stack] : StashManager::Instance().MaterialDic) {
        if (stack->WuPingNumber > 0) AddRow(stack);
    }
    if (Content->ChildCount() > 0) Content->Child(0).Require<Toggle>().SetOn(true);
}

void SendPage::AddRow(const std::shared_ptr<WuPingInfo>& stack) {
    Node& row = Instantiate("Prefabs/Item/GiftItem", *Content);
    row.name = ToText(row.SiblingIndex());
    row.At<Image>("Icon").SetPicture(GoodsIconPath(stack->WuPingID));
    row.At<Text>("txtName").SetText(ColouredItemName(stack->WuPingID));
    Text* count = &row.At<Text>("txtNum");
    count->SetNumber(stack->WuPingNumber);
    row.Require<Toggle>().OnChange([this, stack, count](bool on) {
        if (!on) return;
        CurrentSelect = stack;
        selectedCount_ = count;
        txtDesc->SetText(TextOf(Data().ItemEntity.At(stack->WuPingID).EffectDescr));
    });
}

void SendPage::Send() {
    if (!CurrentSelect) return ShowToast(TextOf(text::kNoGiftSelected));
    Log::Info("员工增加属性，配表");
    const ItemData& item = Data().ItemEntity.At(CurrentSelect->WuPingID);
    ApplyGift(*staff, Data().EntryTableEntity.At(item.ItemEffect));
    selectedCount_->SetNumber(--CurrentSelect->WuPingNumber);

    Receiver->Show(staff.get());
    staffManager->RefreshTxt(staff);
    if (CurrentSelect->WuPingNumber == 0) RefreshItems();
}
