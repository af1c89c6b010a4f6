#include "core/save/LocalDataMgr.h"

#include "core/save/DataProcess.h"
#include "core/save/OnlineSaveMark.h"
#include "core/save/SaveRepair.h"
#include "core/tables/Config.h"
#include "core/tables/DataManager.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/scene/Clock.h"

namespace {

constexpr std::int64_t kMostStepsUnsaved = 5 * Clock::kStepsPerSecond;

Preferences& Prefs() {
    return Game::Current().Prefs();
}

// Never writes over an earlier backup, and keeps the same text only once.
bool KeepBackup(std::string_view key, const std::string& text) {
    std::string backupKey = fmt::format("{}_Backup", key);
    for (int number = 2; Prefs().HasKey(backupKey); ++number) {
        if (Prefs().GetString(backupKey) == text) return true;
        backupKey = fmt::format("{}_Backup{}", key, number);
    }
    return Prefs().SetString(backupKey, text);
}

MarKetInfo FreshMarket() {
    MarKetInfo market;
    Complete(market);
    return market;
}

}  // namespace

LocalDataMgr& LocalDataMgr::GetInstance() {
    // The records need the tables, whose own first use comes back here to seed a new game.
    DataManager::Instance();
    if (auto* existing = Game::Current().Find<LocalDataMgr>()) return *existing;
    auto& created = Game::Current().Own<LocalDataMgr>();
    created.Init();
    return created;
}

void LocalDataMgr::Init() {
    StartOver();
    damaged_ = Prefs().WasSetAside();
    Load(Config::ConfigName, GetConfig);
    Load(Config::MarketInfo, GetMarKetInfo);
    Load(Config::LoginUserIDInfo, GetLoginUserId);
    Load(Config::JianZhaoBattleInfo, GetJianZhaoBattleInfo);
    // Only what changes from here on needs storing.
    TakeBytes(stored_);
}

template <class Record>
void LocalDataMgr::Load(std::string_view key, Record& record) {
    constexpr bool kHoldsProgress = requires {
        Complete(record);
    };
    try {
        std::optional<Record> stored = DataProcess::GetJson<Record>(key);
        if (!stored) return;
        if constexpr (kHoldsProgress) Complete(*stored);
        record = std::move(*stored);
        Log::Info("Loaded {}", key);
    } catch (const DataError& error) {
        Log::Warning("The stored {} is unreadable and starts fresh: {}", key, error.what());
        if (!kHoldsProgress) return;
        damaged_ = true;
        unreadable_.push_back(key);
        mainRecordLost_ = mainRecordLost_ || key == Config::MarketInfo;
    }
}

bool LocalDataMgr::ReportDamage() {
    if (!std::exchange(damaged_, false)) return false;
    Save_locality_Data();
    return true;
}

void LocalDataMgr::StartOver() {
    GetMarKetInfo = FreshMarket();
    GetJianZhaoBattleInfo = {};
}

bool LocalDataMgr::SaveTogetherWith(std::function<void()> otherWrites) {
    otherWrites_.push_back(std::move(otherWrites));
    return Save_locality_Data();
}

void LocalDataMgr::WithNextSave(std::string_view key, std::optional<int> value) {
    held_.insert_or_assign(std::string(key), value);
    otherWrites_.emplace_back(
        [key = std::string(key), value] { value ? Prefs().SetInt(key, *value) : Prefs().DeleteKey(key); });
}

std::optional<int> LocalDataMgr::StoredInt(std::string_view key) const {
    if (const auto held = held_.find(key); held != held_.end()) return held->second;
    if (!Prefs().HasKey(key)) return std::nullopt;
    return Prefs().GetInt(key);
}

void LocalDataMgr::WithNextSaveText(std::string_view key, std::optional<std::string> text) {
    heldTexts_.insert_or_assign(std::string(key), text);
    otherWrites_.emplace_back([key = std::string(key), text = std::move(text)] {
        text ? Prefs().SetString(key, *text) : Prefs().DeleteKey(key);
    });
}

std::optional<std::string> LocalDataMgr::StoredText(std::string_view key) const {
    if (const auto held = heldTexts_.find(key); held != heldTexts_.end()) return held->second;
    if (!Prefs().HasKey(key)) return std::nullopt;
    return Prefs().GetString(key);
}

bool LocalDataMgr::Save_locality_Data() {
    return Store();
}

void LocalDataMgr::KeepStored() {
    if (Clock::RealSteps() - lastSaveStep_ < kMostStepsUnsaved) return;
    if (Changed()) return void(Store());
    lastSaveStep_ = Clock::RealSteps();
}

bool LocalDataMgr::Changed() {
    TakeBytes(looked_);
    return looked_ != stored_ || !otherWrites_.empty() || !unreadable_.empty() || Prefs().HasUnstored();
}

bool LocalDataMgr::Store() {
    lastSaveStep_ = Clock::RealSteps();
    const std::string market = DataProcess::TextOf(GetMarKetInfo);
    const std::string buildings = DataProcess::TextOf(GetJianZhaoBattleInfo);
    const std::string login = DataProcess::TextOf(GetLoginUserId);
    const bool stored = Prefs().Transaction([&] {
        for (const std::string_view key : unreadable_) KeepBackup(key, Prefs().GetString(key));
        // The fresh record that replaces an unreadable one is no save of the player's, so the next answered login
        // adopts the online save, even after a restart.
        if (mainRecordLost_) Prefs().DeleteKey(kOnlineSaveConsideredKey);
        Prefs().SetString(Config::MarketInfo, market);
        Prefs().SetString(Config::JianZhaoBattleInfo, buildings);
        Prefs().SetString(Config::LoginUserIDInfo, login);
        for (const auto& write : otherWrites_) write();
    });
    if (stored) {
        unreadable_.clear();
        otherWrites_.clear();
        TakeBytes(stored_);
    }
    const bool wasFailing = std::exchange(failing_, !stored);
    if (failing_ && !wasFailing) SaveFailed.Fire();
    return stored;
}

std::string LocalDataMgr::MarketJson() const {
    return DataProcess::TextOf(GetMarKetInfo);
}

void LocalDataMgr::Set_Coin(int value) {
    ChangeBalance(GetMarKetInfo.MarketCoin, GetMarKetInfo.Coin_Add_Number, value);
}

void LocalDataMgr::Set_CaiLiao(int value) {
    ChangeBalance(GetMarKetInfo.MarketCaiLiao, GetMarKetInfo.CaiLiao_Add_Number, value);
}

void LocalDataMgr::ChangeBalance(int& balance, int& lifetimeGains, int amount) {
    balance = SaturatingAdd(balance, amount);
    if (amount > 0) lifetimeGains = SaturatingAdd(lifetimeGains, amount);
    BalancesChanged.Fire();
}

void LocalDataMgr::Set_Prestige(float Number) {
    GetMarKetInfo.Prestige_Number += Number;
}

bool LocalDataMgr::OnlineSaveConsidered() const {
    return StoredInt(kOnlineSaveConsideredKey).has_value() && !mainRecordLost_;
}

void LocalDataMgr::Login_Data(std::string_view Str) {
    // The online save is the player's whole game, far too long for a line, and it came in a reply that names them.
    Log::Info("The online save: {} bytes", Str.size());
    if (OnlineSaveConsidered()) return Log::Info("本地有数据，走本地");
    mainRecordLost_ = false;

    Log::Info("如果本地没有存档");
    if (Str.empty()) {
        Log::Info("用户是新账号，服务器上也没有存档，初始化一个新账号");
        return Save_Data_bool();
    }
    try {
        auto online = DataProcess::GetNetJson<MarKetInfo>(Str);
        Complete(online);
        Adopt(std::move(online));
    } catch (const DataError& error) {
        Log::Warning("The online save is unreadable, so the local one stays: {}", error.what());
        // The next upload will replace it on the server.
        KeepBackup("OnlineSave", std::string(Str));
        Save_Data_bool();
    }
}

void LocalDataMgr::Adopt(MarKetInfo online) {
    Log::Info("云存档覆盖");
    OnlineSaveArriving.Fire();
    const std::string replaced = MarketJson();
    // The account's word on ads has just arrived, and is newer than the save's.
    online.bIsVIP = GetMarKetInfo.bIsVIP;
    GetMarKetInfo = std::move(online);
    Data().ChuSHiHuaItem();
    Data().ChuShiHuaYuanGong();
    WithNextSave(kOnlineSaveConsideredKey, 0);
    SaveTogetherWith([replaced] { KeepBackup(Config::MarketInfo, replaced); });
    OnlineSaveAdopted.Fire();
}

void LocalDataMgr::Save_Data_bool() {
    // On a disk that takes no writes the mark holds for the session and goes with the next save that is stored, as
    // every write does: a later login must never adopt the online save over what was played here.
    Prefs().SetInt(kOnlineSaveConsideredKey, 0);
}
