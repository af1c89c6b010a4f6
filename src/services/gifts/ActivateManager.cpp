#include "services/gifts/ActivateManager.h"

#include <algorithm>

#include "business_day/shelves/ListingItem.h"
#include "core/dialogs/TipsManager.h"
#include "core/save/LocalDataMgr.h"
#include "core/save/Roster.h"
#include "core/save/Warehouse.h"
#include "core/tables/DataManager.h"
#include "core/tables/Lookups.h"
#include "engine/base/Numbers.h"
#include "engine/scene/Node.h"
#include "services/Exchange.h"
#include "services/account/NetManager.h"
#include "services/account/Replies.h"
#include "services/gifts/ActivateDroupView.h"
#include "services/gifts/ActivateView.h"
#include "staff/card/YuanGongManagItem.h"

namespace {

constexpr int kStaffGift = 100;
constexpr std::string_view kPendingCodeKey = "GiftCode_Pending";

void Skip(const UseRedeemCodeDataItem& gift) {
    Log::Warning("A gift is skipped: {:.200}", ToJson(gift));
}

void GrantStaff(const UseRedeemCodeDataItem& gift, Node& list) {
    const auto id = ParseNumber<int>(gift.cid);
    const auto member = id ? Data().Get_YuanGongInfo(*id, RecruitType::GaoJi) : nullptr;
    if (!member) return Skip(gift);

    MarKetInfo& market = Market();
    market.CurrentHasYuanGongList.push_back(member);
    if (std::ranges::count(market.YuanGon_ID_List, *id) == 0) market.YuanGon_ID_List.push_back(*id);
    // Or the same person could be hired a second time.
    std::erase_if(NoticeOf(RecruitType::GaoJi).ZhaoPingYuanGongInfoList,
                  [&](const auto& candidate) { return candidate->ID == *id; });
    YuanGongManagItem::Create(member, list, StaffCardType::Plain);
}

// Gives its part of the tip line.
std::string Credit(int itemId, int amount) {
    const bool isBalance = itemId == ItemId::kCoins || itemId == ItemId::kMaterials;
    if (!isBalance && !Market().WuPingDic.contains(std::to_string(itemId))) return "";

    GrantItem(itemId, amount);
    if (itemId == ItemId::kCoins) return fmt::format("<color=#24DF00>金币：{}</color>.", amount);
    if (itemId == ItemId::kMaterials) return fmt::format("<color=#24DF00>材料：{}</color>.", amount);
    return DataManager::Item_Colour(WarehouseStack(itemId)->Grade, fmt::format("{}*{}.", TextOf(itemId), amount));
}

void GrantGoods(const UseRedeemCodeDataItem& gift, Node& list, std::string& tip) {
    const int itemId = ParseNumber<int>(gift.cid).value_or(0);
    const int amount = ParseNumber<int>(gift.index).value_or(0);
    if (amount <= 0 || !Data().ItemEntity.Contains(itemId)) return Skip(gift);

    ListingItem::Display(MakeStack(itemId, amount), list);
    tip += Credit(itemId, amount);
}

}  // namespace

void ActivateManager::Redeem(const std::string& code) {
    const bool retry = Saves().StoredText(kPendingCodeKey) == code;
    Saves().WithNextSaveText(kPendingCodeKey, code);
    // Asked all the same when the disk takes nothing: the mark then holds for the session.
    Saves().Save_locality_Data();
    Ask(code, retry);
}

void ActivateManager::AskAgainForPending() {
    if (const auto code = Saves().StoredText(kPendingCodeKey)) Ask(*code, true);
}

void ActivateManager::Ask(const std::string& code, bool retry) {
    NetManager::Instance->UseRedeemCode(
        code, [code, retry](const std::string& reply) { UseRedeemCodeMsg(code, retry, reply); });
}

void ActivateManager::UseRedeemCodeMsg(const std::string& code, bool retry, const std::string& reply) {
    const auto answer = ReadReply<UseRedeemCodeMsgData>(reply);
    // The code stays pending, to be asked about again.
    if (!answer || !answer->data) return;

    const auto& [errorCode, gifts] = *answer->data;
    Log::Info("{}", errorCode);
    // Only the first answer to an ask is taken, and a code spent before pays again only when its answer never came.
    const bool pending = Saves().StoredText(kPendingCodeKey) == code;
    const bool spent = errorCode == ErrorCode::kCodeSpent && !retry;
    const bool refused =
        !pending || spent || errorCode == ErrorCode::kCodeInvalid || (ErrorCode::IsError(errorCode) && gifts.empty());
    if (pending) Saves().WithNextSaveText(kPendingCodeKey, std::nullopt);
    if (ActivateView::Instance) ActivateView::Instance->Txt_Content->SetActive(refused);
    if (refused) {
        if (pending) Saves().Save_locality_Data();
        return;
    }

    ActivateDroupView::Instance->SetActive(true);
    Log::Info("{}", ToJson(gifts));
    Activate_Item(gifts);
}

void ActivateManager::Activate_Item(const std::vector<UseRedeemCodeDataItem>& list) {
    Node& rows = *ActivateDroupView::Instance->Content;
    rows.DestroyChildren();
    std::string tip = "<color=#24DF00>兑换码获得：</color>";
    for (const UseRedeemCodeDataItem& gift : list) {
        ParseNumber<int>(gift.type) == kStaffGift ? GrantStaff(gift, rows) : GrantGoods(gift, rows, tip);
    }
    TipsManager::Tip(tip, EM_TipColor::white);
    // With the pending code's mark, in one transaction.
    Saves().Save_locality_Data();
}
