/*
 * Keeps accounts, spent codes and logs in SQLite, and works out the boards from the accounts each
 * time they are asked for. The constructor checks the file and completes its tables before
 * anything else can run. Meet has to come before the other calls for an account: without a row
 * Account fails, and the updates change nothing and report nothing. In a row, days is the best run
 * so far and run_days the run under way.
 */
#include "stand_ins/account_server/AccountStore.h"

#include <algorithm>

#include <sqlite3.h>

#include "engine/base/Numbers.h"

namespace {

constexpr int kListedPlaces = 100;

// Cells arrive as text. Reading them as double accepts the fractional form of total(), and text
// that is no number counts as 0.
int Number(const std::string& cell) {
    return SaturatedInt(ParseNumber<double>(cell).value_or(0));
}

}  // namespace

AccountStore::AccountStore(const std::filesystem::path& file)
    : database_(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {
    // A database damaged inside passes for a sound one until the damaged page is read.
    if (database_.Run("PRAGMA quick_check") != "ok") throw DatabaseError(SQLITE_CORRUPT, "it fails its check");
    // One transaction, so that a stop halfway leaves the old tables whole and not a half-made set.
    database_.Run("BEGIN");
    database_.Run(R"(CREATE TABLE IF NOT EXISTS accounts(
        id INTEGER PRIMARY KEY, userid TEXT NOT NULL UNIQUE, name TEXT NOT NULL, area INTEGER NOT NULL DEFAULT 0,
        days INTEGER NOT NULL DEFAULT 0, saved_at INTEGER NOT NULL DEFAULT 0, game_data TEXT NOT NULL DEFAULT ''))");
    // An older database has no count of the nights of the run under way.
    if (!database_.Run("SELECT 1 FROM pragma_table_info('accounts') WHERE name = 'run_days'"))
        database_.Run("ALTER TABLE accounts ADD COLUMN run_days INTEGER NOT NULL DEFAULT 0");
    // The key is the pair, so one code can be used by many accounts, but once by each.
    database_.Run("CREATE TABLE IF NOT EXISTS used_codes(userid TEXT, code TEXT, PRIMARY KEY(userid, code))");
    database_.Run("CREATE TABLE IF NOT EXISTS logs(userid TEXT, kind TEXT, result INTEGER, time INTEGER)");
    database_.Run("COMMIT");
}

// An existing userid trips the UNIQUE rule and the insert is ignored, so the player's name and
// save stay. The third account is named 幸存者0003.
void AccountStore::Meet(std::string_view userid) {
    database_.Run(R"(INSERT OR IGNORE INTO accounts(userid, name)
                     VALUES(?, printf('幸存者%04d', (SELECT count(*) + 1 FROM accounts))))",
                  {userid});
}

MyDataObject AccountStore::Account(std::string_view userid) {
    const auto row = database_.Rows("SELECT game_data, name FROM accounts WHERE userid = ?", {userid}).at(0);
    return {.game_data = row[0], .name = row[1], .userid = std::string(userid)};
}

// Going back to an older save lowers run_days but not the best: with days at 12, a save of 3
// leaves run_days 3 and days 12.
void AccountStore::Save(std::string_view userid, std::string_view gameData, int days) {
    database_.Run(R"(UPDATE accounts SET game_data = ?1, run_days = ?2, days = max(days, ?2), saved_at = unixepoch()
                     WHERE userid = ?3)",
                  {gameData, days, userid});
}

// SQL reads the old row on every right-hand side, so both sums give the same new count: from
// run_days 4 and days 4, both become 5.
void AccountStore::SurviveNight(std::string_view userid) {
    database_.Run(R"(UPDATE accounts SET run_days = run_days + 1, days = max(days, run_days + 1),
                     saved_at = unixepoch() WHERE userid = ?)",
                  {userid});
}

void AccountStore::EndRun(std::string_view userid) {
    database_.Run("UPDATE accounts SET run_days = 0 WHERE userid = ?", {userid});
}

void AccountStore::SetArea(std::string_view userid, int area) {
    database_.Run("UPDATE accounts SET area = ? WHERE userid = ?", {area, userid});
}

// The account's own row is left out of the search, so taking its present name again succeeds.
bool AccountStore::Rename(std::string_view userid, std::string_view name) {
    if (database_.Run("SELECT 1 FROM accounts WHERE name = ? AND userid != ?", {name, userid})) return false;
    database_.Run("UPDATE accounts SET name = ? WHERE userid = ?", {name, userid});
    return true;
}

bool AccountStore::Redeem(std::string_view userid, std::string_view code) {
    if (database_.Run("SELECT 1 FROM used_codes WHERE userid = ? AND code = ?", {userid, code})) return false;
    database_.Run("INSERT INTO used_codes VALUES(?, ?)", {userid, code});
    return true;
}

void AccountStore::AddLog(std::string_view userid, std::string_view kind, int result) {
    database_.Run("INSERT INTO logs VALUES(?, ?, ?, unixepoch())", {userid, kind, result});
}

RGetSurvivalDaysRankListData AccountStore::Players(std::string_view userid, std::optional<int> area) {
    RGetSurvivalDaysRankListData board;
    int place = 0;
    // -1 stands for all districts. Equal days are ordered by id, so the older account comes first.
    // The query has no limit, because the asker's row may lie beyond the listed places.
    for (const auto& row : database_.Rows(
             "SELECT name, area, days, userid FROM accounts WHERE ?1 < 0 OR area = ?1 ORDER BY days DESC, id",
             {area.value_or(-1)})) {
        const bool listed = ++place <= kListedPlaces;
        // Only the asker's own row names its userid: the board is no list of whom to act as.
        const bool own = !userid.empty() && row[3] == userid;
        // An asker in place 250 gets a row of its own with place -1 and is absent from the list.
        const RankLidtData player{row[0], Number(row[1]), listed ? place : -1, Number(row[2]), own ? row[3] : ""};
        if (listed) board.all_rank_list[std::to_string(place)] = player;
        if (own) board.all_rank_owner_data = player;
    }
    return board;
}

DistrictBoard AccountStore::Districts() {
    std::vector<RankDistirctData> districts;
    for (int area = 0; area < kDistricts; ++area) {
        // An aggregate without GROUP BY yields one row even for a district with no players, so
        // at(0) holds, and total() then gives 0 where sum() would give NULL.
        const auto row = database_.Rows("SELECT total(days), max(saved_at) FROM accounts WHERE area = ?", {area}).at(0);
        districts.push_back({.area = area, .survival_days = Number(row[0]), .update_time = Number(row[1])});
    }
    // Stable, so districts with equal days keep the order of their numbers.
    std::ranges::stable_sort(districts, std::greater(), &RankDistirctData::survival_days);

    DistrictBoard board;
    for (RankDistirctData& district : districts) {
        district.rank = static_cast<int>(board.size()) + 1;
        board[std::to_string(district.rank)] = district;
    }
    return board;
}
