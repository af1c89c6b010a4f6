#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/save/MarKetInfo.h"
#include "engine/base/Signal.h"
#include "engine/data/FieldBytes.h"

// Before, during and after the night's waves.
enum class BattleType { BattlePlay, Battleing, BattleOver };

// Owns the save records. The run reset and the adoption of an online save replace what the records hold, so look staff
// and stacks up afresh instead of keeping them from one showing of a screen to the next.
class LocalDataMgr {
public:
    static LocalDataMgr& GetInstance();

    GetVersion GetConfig;
    MarKetInfo GetMarKetInfo;
    LoginUserId GetLoginUserId;
    JianZhaoBattleInfo GetJianZhaoBattleInfo;

    // In memory only.
    ::BattleType BattleType = ::BattleType::BattlePlay;
    bool bIsRealCheckAccept = false;
    bool bIsServerOpen = false;
    int MaxYuanGongNumber = 9;
    tsl::ordered_map<int, int> dicPaiQianWupin;  // what the day-based expeditions last brought home

    Signal<> BalancesChanged;
    Signal<> SaveFailed;          // once for each spell of failures
    Signal<> OnlineSaveArriving;  // the last moment at which the old record is in force
    Signal<> OnlineSaveAdopted;
    Signal<> GoodsCameHome;  // dicPaiQianWupin is ready to be shown

    // Loads the records. One that is missing starts fresh, and so does one that is unreadable, after a backup.
    void Init();
    // Whether a stored record was unreadable. It then saves, so that the player is told only once.
    bool ReportDamage();
    // Fresh records, in memory only.
    void StartOver();

    // All three records in one transaction. False when nothing was stored.
    bool Save_locality_Data();
    // A save point for whatever no other one covers, as when the clock stands: once nothing has been stored for five
    // seconds of real time, saves if the records have changed. Cheap enough for every step.
    void KeepStored();
    // Whether the records differ from what the last successful save stored, or the next save has more to write, such as
    // a setting whose own write failed. It
    // compares their values without writing them out, so it sees a change however it was made.
    bool Changed();
    // `otherWrites` is kept until a save succeeds, so it must own what it writes.
    bool SaveTogetherWith(std::function<void()> otherWrites);
    // Sets an integer key, or deletes it when there is no value, in the transaction of the next save that succeeds. For
    // the rest of the session StoredInt reads it as set here, even while saves fail, so that a full disk can't undo
    // what it records (a spent revive, a paid share) until the game ends.
    void WithNextSave(std::string_view key, std::optional<int> value);
    std::optional<int> StoredInt(std::string_view key) const;
    // The same for a text key.
    void WithNextSaveText(std::string_view key, std::optional<std::string> text);
    std::optional<std::string> StoredText(std::string_view key) const;
    // The main record as it is stored, and as it is sent for the online save.
    std::string MarketJson() const;

    // Each adds a signed amount, with no floor: whoever spends checks the balance first.
    void Set_Coin(int value);
    void Set_CaiLiao(int value);
    void Set_Prestige(float Number);

    // Advances the day and brings home the day-based expeditions that are due. 0 is for a day that has turned already.
    void UpdateDay(int value);
    // Adopts the online save, on a device's first login only.
    void Login_Data(std::string_view Str);
    // Whether the local save wins over the online one: only once a login has been answered, and not after the main
    // record was found unreadable until the next one, since the device then holds no save of its own.
    bool OnlineSaveConsidered() const;
    // Marks the online save as considered: from now on the local one wins.
    void Save_Data_bool();

    // The login chain and the online save, in services/login/LocalDataMgr.Login.cpp.
    // The store's id for the player, which every request to the account server carries.
    static std::string Get_TapID();
    static void Login_Data_UserId(std::string_view userId);
    // 0 until the maker has given one.
    static int MakerUserID();
    static void SaveMakerUserID(int id);
    bool NeedsMakerLogin() const;
    void MakerLoginCallBack(const std::string& reply);
    static void MakerActivityJump(const std::string& reply);
    void Login_CallBack(const std::string& reply);
    // Sends the online save and writes the local one. `callback` has the upload's answer, if the local one was written.
    // False when it was not.
    bool SaveTotal(std::function<void(const std::string& reply)> callback);

private:
    template <class Record>
    void Load(std::string_view key, Record& record);
    void Adopt(MarKetInfo online);
    void ChangeBalance(int& balance, int& lifetimeGains, int amount);
    // The records that a save stores, for FieldBytes::Take.
    void TakeBytes(FieldBytes& bytes) const { bytes.Take(GetMarKetInfo, GetJianZhaoBattleInfo, GetLoginUserId); }
    bool Store();

    std::vector<std::string_view> unreadable_;  // keys whose texts are backed up by the save that replaces them
    std::vector<std::function<void()>> otherWrites_;
    std::map<std::string, std::optional<int>, std::less<>> held_;  // the keys set or deleted by WithNextSave
    std::map<std::string, std::optional<std::string>, std::less<>> heldTexts_;  // and by WithNextSaveText
    FieldBytes stored_;              // the records as the last successful save wrote them
    FieldBytes looked_;              // as Changed last found them, kept for its room
    std::int64_t lastSaveStep_ = 0;  // the real step of the last save, or of the last look that found nothing new
    bool damaged_ = false;
    bool mainRecordLost_ = false;  // the main record was unreadable, and the online save has not been considered since
    bool failing_ = false;
};

inline LocalDataMgr& Saves() {
    return LocalDataMgr::GetInstance();
}
inline MarKetInfo& Market() {
    return Saves().GetMarKetInfo;
}
inline JianZhaoBattleInfo& Buildings() {
    return Saves().GetJianZhaoBattleInfo;
}
