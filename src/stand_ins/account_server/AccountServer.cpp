/*
 * Answers the game's account requests out of an SQLite store. Answer checks the request's form and
 * key, Dispatch picks a handler by the method that the body names, and the handler takes its data
 * through Admit, which makes an unknown account on the way, before Answered wraps the result. A
 * refusal by the game's own rules goes out with status 200 and an error code in the data; unsound
 * data throws DataError, which becomes a 400. The store opens when a handler first asks for it,
 * and a damaged one is renamed so that the same request can run again on a fresh file.
 */
#include "stand_ins/account_server/AccountServer.h"

#include <algorithm>
#include <ctime>

#include <sqlite3.h>

#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/PrivateFiles.h"
#include "engine/data/Json.h"
#include "engine/storage/Database.h"
#include "services/account/Requests.h"
#include "stand_ins/Files.h"
#include "stand_ins/RandomHex.h"

namespace {

// Counted in decoded characters, not bytes, so ten Chinese characters fit although they take
// thirty bytes in UTF-8.
constexpr size_t kLongestName = 10;
constexpr size_t kLongestUserId = 64;
constexpr size_t kKeyLength = 32;

// Only the method's name, so that Dispatch can choose a handler before the type of the data is
// known.
struct Envelope {
    std::string method;
    RECORD(method)
};

// The error code travels inside the data, and the reply says 200 and "success" even when that code
// is a refusal.
template <class Data = RSetNameData>
std::string Answered(Data data = {}, const char* errorCode = ErrorCode::kOk) {
    data.error_code = errorCode;
    return ToJson(Reply<Data>{200, "success", std::move(data)});
}

LocalServer::Response Failed(int status, std::string reason) {
    return {status, ToJson(Reply<RSetNameData>{status, std::move(reason)})};
}

// The problem ends up as the text of a 400, since Answer catches the DataError.
void Require(bool sound, const char* problem) {
    if (!sound) throw DataError(problem);
}

int CheckedArea(int area) {
    Require(area >= 0 && area < AccountStore::kDistricts, "no such area");
    return area;
}

// Takes as long whatever the texts, so that the time of a refusal tells nothing of the key.
bool SameKey(std::string_view given, std::string_view key) {
    // The loop runs over the key's length only, so a longer text that begins with the key shows up
    // here alone: 33 ^ 32 leaves 1.
    unsigned difference = given.size() ^ key.size();
    for (size_t i = 0; i < key.size(); ++i)
        difference |= static_cast<unsigned char>(i < given.size() ? given[i] : 0) ^ static_cast<unsigned char>(key[i]);
    return difference == 0;
}

// Changes ASCII letters only. The bytes of any other UTF-8 character lie above 'z' or below 'a',
// so they pass unchanged and the length stays the same.
std::string UpperCase(std::string text) {
    for (char& letter : text) {
        if (letter >= 'a' && letter <= 'z') letter += 'A' - 'a';
    }
    return text;
}

}  // namespace

AccountServer::AccountServer(std::filesystem::path dataDir, const std::filesystem::path& assetDir,
                             StandInSettings settings)
    : dataDir_(std::move(dataDir)), settings_(std::move(settings)), key_(RandomHex(kKeyLength)) {
    const auto file = assetDir / "AccountServer.json";
    try {
        rules_ = FromJson<Rules>(ReadWholeFile(file));
    } catch (const DataError& error) {
        throw FatalError(fmt::format("{}: {}", file.string(), error.what()));
    }
}

LocalServer::Response AccountServer::Answer(const LocalServer::Request& request) {
    // A web page may post to this port too, but not as JSON.
    if (request.method != "POST" || !request.contentType.starts_with("application/json")) {
        return Failed(400, "expected a POST of JSON");
    }
    // A request without a key is compared as if it had sent an empty one, and is refused.
    const auto key = request.query.find("key");
    if (!SameKey(key == request.query.end() ? "" : key->second, key_)) return Failed(403, "not the player's game");
    // The inner try allows one retry: what the second Dispatch throws is past the inner handler
    // and lands in the outer ones, so a request cannot loop over a database that keeps failing.
    try {
        try {
            return {.body = Dispatch(request.body)};
        } catch (const DatabaseError& error) {
            // A damaged database would fail every request from now on; a fresh one in its place answers this one.
            if (!IsDamage(error) || !SetAsideDamaged()) throw;
            return {.body = Dispatch(request.body)};
        }
    } catch (const DataError& error) {
        return Failed(400, error.what());
    } catch (const std::exception& error) {
        // The details go to the log; the client gets a fixed text.
        Log::Warning("The local account server failed: {}", error.what());
        return Failed(500, "the database failed");
    }
}

std::string AccountServer::Dispatch(const std::string& body) {
    static const std::map<std::string, std::string (AccountServer::*)(const std::string&)> kMethods{
        {"Login", &AccountServer::Login},
        {"SaveGameData", &AccountServer::SaveGameData},
        {"SetArea", &AccountServer::SetArea},
        {"SetName", &AccountServer::SetName},
        {"GetSurvivalDaysRankList", &AccountServer::GetSurvivalDaysRankList},
        {"GetAreaRankList", &AccountServer::GetAreaRankList},
        {"GetAreaSurvivalDaysRankList", &AccountServer::GetAreaSurvivalDaysRankList},
        {"UseRedeemCode", &AccountServer::UseRedeemCode},
        {"AddGameOverLog", &AccountServer::AddGameOverLog},
        {"AddSurvivalDaysLog", &AccountServer::AddSurvivalDaysLog},
        {"GetServerTime", &AccountServer::GetServerTime},
    };
    // The body is parsed here for its method alone, and again by the handler with the type of its
    // own data.
    const auto method = kMethods.find(FromJson<Envelope>(body).method);
    Require(method != kMethods.end(), "no such method");
    return (this->*method->second)(body);
}

// Once this returns a userid, its account has a row, which the store's other methods count on. A
// guest's empty userid comes back without making one, and a handler that allows guests must cope
// with it.
template <class Data>
Data AccountServer::Admit(const std::string& body, bool allowsGuests) {
    Data data = FromJson<Post<Data>>(body).data;
    if (data.userid.empty() && allowsGuests) return data;
    Require(!data.userid.empty() && data.userid.size() <= kLongestUserId, "no sound userid");
    Store().Meet(data.userid);
    return data;
}

// If opening throws, store_ stays empty, so the next call tries again from the start. Damage found
// while opening reaches Answer as a DatabaseError, just as damage found by a later query does.
AccountStore& AccountServer::Store() {
    if (store_) return *store_;
    PrivateFiles::MakeFolder(dataDir_);
    // SQLite would wait for ever on a pipe, or fail on anything else that is no regular file.
    if (!PrivateFiles::Prepare(StoreFile())) {
        if (!SetAsideDamaged()) throw DatabaseError(SQLITE_CANTOPEN, "no regular file is in its place");
        PrivateFiles::Prepare(StoreFile());
    }
    return store_.emplace(StoreFile());
}

std::filesystem::path AccountServer::StoreFile() const {
    return dataDir_ / "accounts.db";
}

// Other failures, such as a full disk or a locked file, say nothing against the contents, so they
// must not cost the player the database.
bool AccountServer::IsDamage(const DatabaseError& error) {
    return error.code == SQLITE_CORRUPT || error.code == SQLITE_NOTADB;
}

// Moves the database, and its journal, to the first free "accounts.db.damaged-N", and tells the player: the online
// save, the names and the spent codes start afresh, as they would on a server that had lost them.
bool AccountServer::SetAsideDamaged() {
    // Closes the database before the move; an open connection would hold on to the old file, and
    // store_ must be empty for Store() to open a new one.
    store_.reset();
    const std::filesystem::path file = StoreFile();
    std::error_code failed;
    std::filesystem::path aside;
    // The first pass has no name to test, so it makes number 1; each later pass runs only if the
    // last name was taken. The link itself is examined, so even one that leads nowhere counts as
    // taken.
    for (int number = 1; aside.empty() || std::filesystem::exists(std::filesystem::symlink_status(aside, failed));
         ++number) {
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    }
    std::filesystem::rename(file, aside, failed);
    if (failed) return false;
    // A journal left under the old name could be rolled back into the fresh database. Often there
    // is none, so a failure here is ignored.
    std::filesystem::rename(file.string() + "-journal", aside.string() + "-journal", failed);
    Log::Warning("The local account server's database was damaged, and is kept as {}", aside.string());
    if (tell_) tell_(aside.filename().string());
    return true;
}

std::string AccountServer::Login(const std::string& body) {
    const std::string userid = Admit<PTapLoginData>(body).userid;
    MyDataObject account = Store().Account(userid);
    // Decided by the settings at each login and not stored with the account.
    account.ads_free = std::ranges::count(settings_.ad_free_accounts, userid) > 0 ? 1 : 0;
    return Answered(std::move(account));
}

std::string AccountServer::SaveGameData(const std::string& body) {
    const auto save = Admit<SaveData>(body);
    // An empty save is refused because empty game_data is what an account holds before its first
    // save.
    Require(!save.game_data.empty() && save.survival_days >= 0, "no sound save");
    Store().Save(save.userid, save.game_data, save.survival_days);
    return Answered();
}

std::string AccountServer::SetArea(const std::string& body) {
    const auto [userid, area] = Admit<PGetAreaSurvivalDaysRankList>(body);
    Store().SetArea(userid, CheckedArea(area));
    return Answered();
}

std::string AccountServer::SetName(const std::string& body) {
    const auto [userid, name] = Admit<PSetNameData>(body);
    if (!IsAllowedName(name)) return Answered({}, ErrorCode::kNameViolation);
    return Answered({}, Store().Rename(userid, name) ? ErrorCode::kOk : ErrorCode::kNameRepeat);
}

// The length is counted in characters, but the reserved words are sought in the bytes, ignoring
// the case of ASCII letters. An empty name fails too, since all_of holds for no characters at all.
// An empty reserved word would be found in every name and forbid them all.
bool AccountServer::IsAllowedName(const std::string& name) const {
    const std::u32string characters = DecodeUtf8(name);
    const auto isBlank = [](char32_t character) { return character == U' ' || character == U'\u3000'; };
    const auto isControl = [](char32_t character) { return character < U' '; };
    const auto isUsed = [&](const std::string& word) { return UpperCase(name).find(UpperCase(word)) != name.npos; };
    return characters.size() <= kLongestName && !std::ranges::all_of(characters, isBlank) &&
           std::ranges::none_of(characters, isControl) && std::ranges::none_of(rules_.reserved_words, isUsed);
}

// The title screen offers the boards before the first login, so they are open to guests.
std::string AccountServer::GetSurvivalDaysRankList(const std::string& body) {
    const auto [userid] = Admit<PGetSurvivalDaysRankListData>(body, true);
    return Answered(Store().Players(userid, std::nullopt));
}

std::string AccountServer::GetAreaRankList(const std::string& body) {
    // Called for its check of the userid and for making the account; the board is the same for
    // whoever asks.
    Admit<PGetSurvivalDaysRankListData>(body, true);
    return Answered(RGetGetAreaRankList{Store().Districts()});
}

std::string AccountServer::GetAreaSurvivalDaysRankList(const std::string& body) {
    const auto [userid, area] = Admit<PGetAreaSurvivalDaysRankList>(body, true);
    return Answered(Store().Players(userid, CheckedArea(area)));
}

std::string AccountServer::UseRedeemCode(const std::string& body) {
    const auto [userid, typed] = Admit<PUseRedeemCodeData>(body);
    // The typed code is raised to upper case and the rules' codes are not, so a code in
    // AccountServer.json must be written in upper case to be found.
    const auto code = rules_.gift_codes.find(UpperCase(typed));
    if (code == rules_.gift_codes.end()) return Answered(UseRedeemCodeDataObject{}, ErrorCode::kCodeInvalid);
    // The game may have been stopped before it took the first answer, so a second one gives the same gifts again.
    const char* spent = Store().Redeem(userid, code->first) ? ErrorCode::kOk : ErrorCode::kCodeSpent;
    // The gifts go along with kCodeSpent as well, so the error code alone tells a first use from a
    // repeat.
    return Answered(UseRedeemCodeDataObject{.drop_items = code->second}, spent);
}

std::string AccountServer::AddGameOverLog(const std::string& body) {
    const auto [userid, ending] = Admit<PAddGameOverLogData>(body);
    Store().AddLog(userid, "game over", ending);
    // Without this, the nights of the next run would be added to those of the finished one.
    Store().EndRun(userid);
    return Answered();
}

std::string AccountServer::AddSurvivalDaysLog(const std::string& body) {
    const auto [userid] = Admit<PAddSurvivalDaysLogData>(body);
    Store().AddLog(userid, "night survived", 0);
    Store().SurviveNight(userid);
    return Answered();
}

// Needs neither an account nor the database, so it answers even while the store cannot be opened.
// The time is sent as text.
std::string AccountServer::GetServerTime(const std::string&) {
    return Answered(ReServerTimeData{.timestamp = std::to_string(std::time(nullptr))});
}
