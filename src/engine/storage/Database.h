#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

struct DatabaseError : std::runtime_error {
    DatabaseError(int sqliteCode, const std::string& message) : std::runtime_error(message), code(sqliteCode) {}

    int code;
};

// An SQLite connection. Every failure throws DatabaseError.
class Database {
public:
    using Value = std::variant<int, double, std::string_view>;

    Database(const std::string& name, int openFlags);

    // Runs one statement, and gives the first column of its first row if it has one.
    std::optional<std::string> Run(const char* sql, std::initializer_list<Value> values = {});
    // Runs one statement, and gives all its rows as texts.
    std::vector<std::vector<std::string>> Rows(const char* sql, std::initializer_list<Value> values = {});
    void RollBack() noexcept;
    // SQLite opens a file that it may not write for reading alone, without a word.
    bool ReadOnly() const;

private:
    void Check(int code) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};
