#include "services/gifts/ActivateManager.h"

#include <algorithm>
#include <map>
#include <vector>

#include "business_day/shelves/ListingItem.h"
#include "core/dialogs/TipsManager.h"
#include "core/dialogs/Toasts.h"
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
// Each code asked about, or waiting to be, whose answer the game has not had, and whether it has been asked yet.
constexpr std::string_view kPendingCodesKey = "GiftCode_Pending";
// The codes that have paid here, in capitals, as the stand-in tells codes apart: its answer to a code asked again
// pays only what never came.
constexpr std::string_view kPaidCodesKey = "GiftCode_Paid";

using Pending = std::map<std::string, bool>;

// Far longer than any code, and short enough for any server to take the request that carries it. A longer one would be
// refused at every start, stay pending for good and fill the log each time.
constexpr size_t kLongestCode = 1024;
constexpr std::string_view kTooLong = "兑换码太长，已作废";

// An unreadable text stands for what `unreadable` makes of it.
template <class Codes, class Unreadable>
Codes StoredCodes(std::string_view key, Unreadable unreadable) {
    const auto text = Saves().StoredText(key);
    if (!text) return {};
    try {
        return FromJson<Codes>(*text);
    } catch (const DataError&) {
        return unreadable(*text);
    }
}

// A single code as it stands is the form of an earlier version, which asked at once.
Pending PendingCodes() {
    return StoredCodes<Pending>(kPendingCodesKey, [](const std::string& code) { return Pending{{code, true}}; });
}

std::vector<std::string> PaidCodes() {
    return StoredCodes<std::vector<std::string>>(kPaidCodesKey,
                                                 [](const std::string&) { return std::vector<std::string>{}; });
}

void StorePending(const Pending& codes) {
    Saves().WithNextSaveText(kPendingCodesKey, codes.empty() ? std::nullopt : std::optional(ToJson(codes)));
}

std::string Capitals(std::string code) {
    for (char& letter : code) {
        if (letter >= 'a' && letter <= 'z') letter += 'A' - 'a';
    }
    return code;
}

bool HasPaid(const std::string& code) {
    return std::ranges::count(PaidCodes(), Capitals(code)) > 0;
}

void RecordPaid(const std::string& code) {
    if (HasPaid(code)) return;
    auto paid = PaidCodes();
    paid.push_back(Capitals(code));
    Saves().WithNextSaveText(kPaidCodesKey, ToJson(paid));
}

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

// Gifts that came before the online save was settled would go when a first login adopts it, so until then a code only
// waits.
void ActivateManager::Redeem(const std::string& code) {
    if (code.size() > kLongestCode) return ShowToast(kTooLong);
    Pending codes = PendingCodes();
    codes.try_emplace(code, false);
    if (NetManager::OnlineSaveSettled()) return AskAbout(std::move(codes), {code});
    StorePending(codes);
    Saves().Save_locality_Data();
}

// A code whose ask is still in flight has its answer coming: asking again would have a server that pays often pay twice
// for one press.
void ActivateManager::AskAgainForPending() {
    if (!NetManager::OnlineSaveSettled()) return;
    Pending codes = PendingCodes();
    if (std::erase_if(codes, [](const auto& pending) { return pending.first.size() > kLongestCode; }) > 0) {
        StorePending(codes);
        Saves().Save_locality_Data();
        ShowToast(kTooLong);
    }
    std::vector<std::string> unanswered;
    for (const auto& [code, asked] : codes) {
        if (Instance().InFlight(code) == 0) unanswered.push_back(code);
    }
    if (!unanswered.empty()) AskAbout(std::move(codes), unanswered);
}

// The server could spend a code whose mark a kill would then lose, so the codes are asked about only once the disk
// holds that they have been. On a disk that takes nothing they wait, for another press or the next start.
void ActivateManager::AskAbout(Pending codes, const std::vector<std::string>& asking) {
    const Pending before = codes;
    for (const std::string& code : asking) codes[code] = true;
    StorePending(codes);
    if (!Saves().Save_locality_Data()) return StorePending(before);
    // A code asked about before, whose answer never came, may have been spent by that ask. One whose ask is still in
    // flight is only asked again.
    for (const std::string& code : asking) Ask(code, before.at(code) && Instance().InFlight(code) == 0);
}

void ActivateManager::Ask(const std::string& code, bool retry) {
    auto& asks = Instance().asks_;
    std::erase_if(asks, [](const Asked& ask) { return ask.live.expired() && *ask.answered; });
    // The request drops its handler when it ends, whether or not an answer came, and the token with it.
    auto token = std::make_shared<const bool>(true);
    auto answered = std::make_shared<bool>(false);
    asks.push_back({code, token, answered});
    NetManager::Instance->UseRedeemCode(code, [code, retry, token, answered](const std::string& reply) {
        ActivateManager& self = Instance();
        // An ask made while another was in flight learns only now whether that one's answer was lost, and with it
        // perhaps the gifts of a code that it spent.
        *answered = UseRedeemCodeMsg(code, retry || self.Unanswered(code), reply, self.InFlight(code) - 1);
    });
}

int ActivateManager::InFlight(const std::string& code) const {
    return static_cast<int>(
        std::ranges::count_if(asks_, [&](const Asked& ask) { return ask.code == code && !ask.live.expired(); }));
}

bool ActivateManager::Unanswered(const std::string& code) const {
    return std::ranges::any_of(
        asks_, [&](const Asked& ask) { return ask.code == code && ask.live.expired() && !*ask.answered; });
}

bool ActivateManager::UseRedeemCodeMsg(const std::string& code, bool retry, const std::string& reply,
                                       int othersInFlight) {
    const auto answer = ReadReply<UseRedeemCodeMsgData>(reply);
    // The code stays pending, to be asked about again.
    if (!answer || !answer->data) return false;

    const auto& [errorCode, gifts] = *answer->data;
    Log::Info("{}", errorCode);
    // Each answer stands for its own ask, and a code spent before pays again only when the answer to an earlier ask
    // never came, and it has not paid here since. The code is settled once no other ask about it waits.
    Pending codes = PendingCodes();
    const bool pending = othersInFlight <= 0 && codes.erase(code) > 0;
    const bool spent = errorCode == ErrorCode::kCodeSpent && (!retry || HasPaid(code));
    const bool refused =
        spent || errorCode == ErrorCode::kCodeInvalid || (ErrorCode::IsError(errorCode) && gifts.empty());
    if (pending) StorePending(codes);
    if (ActivateView::Instance) ActivateView::Instance->Txt_Content->SetActive(refused);
    if (refused) {
        if (pending) Saves().Save_locality_Data();
        return true;
    }
    RecordPaid(code);

    ActivateDroupView::Instance->SetActive(true);
    Log::Info("{}", ToJson(gifts));
    Activate_Item(gifts);
    return true;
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
