#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

class Database;

// Persistent keys and values, in `preferences.db` of the data folder. A write that fails leaves the stored state as it
// was and returns false; the first of a run of failures is logged, and the write that ends the run. A database that
// could be opened for reading alone is opened again for writing at each later write, so that saving goes on once the
// disk has room again. A write outside a transaction that fails is kept, read back as written, and stored with the
// next transaction, so that no value waits for the player to set it again.
class Preferences {
public:
    // Throws FatalError when another copy of the game is using the folder, or there is no folder to be had, and
    // NotThePlayersError when the folder or the save is another user's, others may write to the folder, or the save
    // cannot be read. `ownFolder` is the game's own folder, which is made the owner's alone even if it was there.
    explicit Preferences(const std::filesystem::path& dataDir, bool ownFolder = false);
    ~Preferences();

    // The process of the copy that is using `dataDir`, as the system's table of locks names it; 0 when none is known.
    static int FolderHolder(const std::filesystem::path& dataDir);

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);
    bool DeleteKey(std::string_view key);

    // Everything that `writes` sets or deletes is stored together or not at all, with the writes that failed outside
    // one. An inner transaction joins the outer.
    bool Transaction(const std::function<void()>& writes);
    // Writes outside a transaction failed, and wait for the next one.
    bool HasUnstored() const { return !unstored_.empty(); }

    // The database could not be opened, or was no regular file nor a link to one, so it was renamed and an empty one
    // took its place.
    bool WasSetAside() const { return wasSetAside_; }
    // Nothing can be stored at all: the folder or the database takes no writes from this user. A full disk is not read
    // only: its writes fail until there is room again.
    bool IsReadOnly() const;
    // The folder that takes no writes, or that holds a file of the database's that takes none; empty when all do.
    std::filesystem::path ReadOnlyFolder() const;
    // The last write failed because another program held the database's lock, and the next one may well succeed.
    bool WasLockedOut() const { return lockedOut_; }

private:
    class FolderLock;

    std::unique_ptr<Database> Open();
    bool ClearTheWay();
    // The file that holds the save, which a link in the folder may lead to. SQLite keeps its own files beside it.
    std::filesystem::path Stored() const;
    // Opens the database again for writing if it was opened for reading alone.
    bool Writable();
    // Opens the database for writing, to have alone if it can be had. Throws DatabaseError.
    std::unique_ptr<Database> OpenToWrite();
    std::optional<std::string> Find(std::string_view key) const;
    bool Write(const std::function<void()>& statement);
    using Value = std::variant<int, double, std::string>;
    // Sets the key, or deletes it when there is no value.
    bool Put(std::string_view key, std::optional<Value> value);
    void Store(std::string_view key, const std::optional<Value>& value);
    // A write went through: logs the end of a run of failures.
    void EndFailures();

    std::unique_ptr<FolderLock> lock_;
    std::filesystem::path file_;
    std::unique_ptr<Database> database_;
    bool writable_ = false, inTransaction_ = false, transactionFailed_ = false, wasSetAside_ = false,
         lockedOut_ = false, openLockedOut_ = false;
    // The database is open for writing and no other program has it open.
    bool alone_ = false;
    // The writes that failed since the last one that did not.
    int failedWrites_ = 0;
    // What the writes outside a transaction that failed set or deleted, by key.
    std::map<std::string, std::optional<Value>, std::less<>> unstored_;
};
