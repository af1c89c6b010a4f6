#include "engine/storage/Database.h"

#include <sqlite3.h>

namespace {

int BindValue(sqlite3_stmt* statement, int index, const Database::Value& value) {
    if (const int* integer = std::get_if<int>(&value)) return sqlite3_bind_int(statement, index, *integer);
    if (const double* real = std::get_if<double>(&value)) return sqlite3_bind_double(statement, index, *real);
    const auto text = std::get<std::string_view>(value);
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

std::vector<std::string> CellsOfRow(sqlite3_stmt* statement) {
    std::vector<std::string> cells;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        cells.push_back(text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string());
    }
    return cells;
}

}  // namespace

Database::Database(const std::string& name, int openFlags) : connection_(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int code = sqlite3_open_v2(name.c_str(), &connection, openFlags, nullptr);
    connection_.reset(connection);
    // No busy timeout: a lock that another program holds fails a statement at once, where waiting for it would stall
    // the frame. The game itself holds the data folder alone, and a failed save is tried again at the next.
    Check(code);
}

std::optional<std::string> Database::Run(const char* sql, std::initializer_list<Value> values) {
    auto rows = Rows(sql, values);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front().front());
}

std::vector<std::vector<std::string>> Database::Rows(const char* sql, std::initializer_list<Value> values) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    int index = 0;
    for (const Value& value : values) Check(BindValue(statement, ++index, value));

    std::vector<std::vector<std::string>> rows;
    int code = sqlite3_step(statement);
    for (; code == SQLITE_ROW; code = sqlite3_step(statement)) rows.push_back(CellsOfRow(statement));
    Check(code);
    return rows;
}

void Database::RollBack() noexcept {
    // Some failures have rolled back already, so the result says nothing.
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

bool Database::ReadOnly() const {
    return sqlite3_db_readonly(connection_.get(), "main") != 0;
}

void Database::Check(int code) const {
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return;
    throw DatabaseError(code, sqlite3_errmsg(connection_.get()));
}
