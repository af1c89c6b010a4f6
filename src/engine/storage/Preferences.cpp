#include "engine/storage/Preferences.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <span>
#include <sstream>
#include <type_traits>
#include <utility>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/base/PrivateFiles.h"
#include "engine/storage/Database.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)";
constexpr const char* kSelect = "SELECT value FROM preferences WHERE key = ?";
constexpr const char* kReplace = "INSERT OR REPLACE INTO preferences(key, value) VALUES(?, ?)";

// The files that SQLite keeps beside the database.
constexpr std::array kCompanions = {"-wal", "-shm", "-journal"};
// Those that it writes.
constexpr std::array kWritten = {"-wal", "-journal"};

fs::path Companion(const fs::path& file, const char* suffix) {
    return file.string() + suffix;
}

// What is set aside is named so, with a number after it.
constexpr std::string_view kSetAside = ".damaged-";

bool IsLock(const DatabaseError& error) {
    return error.code == SQLITE_BUSY || error.code == SQLITE_LOCKED;
}

// `alone`: the database is the game's alone until it ends. Otherwise it is shared with a program that had it open
// first.
std::unique_ptr<Database> OpenForWriting(const fs::path& file, bool alone) {
    auto database = std::make_unique<Database>(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // Before the first read: the log's index is then kept in memory, not in a file beside the database that SQLite
    // maps. A file that stops taking writes, or a failing disk, faults a map with a signal that ends the program, and
    // fails a write with an error that the game tells and tries again. The lock is held until the game ends, so another
    // program cannot change the save under it.
    if (alone) database->Run("PRAGMA locking_mode = EXCLUSIVE");
    if (database->ReadOnly()) throw DatabaseError(SQLITE_READONLY, "it may not be written");
    if (database->Run("PRAGMA quick_check") != "ok") throw DatabaseError(SQLITE_CORRUPT, "it fails its check");
    // A commit then appends to a log without waiting for the disk, and a kill or a power cut still cannot tear it.
    database->Run("PRAGMA journal_mode = WAL");
    database->Run("PRAGMA synchronous = NORMAL");
    database->Run(kCreateTable);
    database->Run(kSelect, {""});
    return database;
}

std::string FileUri(const fs::path& file) {
    std::string uri = "file:";
    for (const char c : file.string()) uri += fmt::format("%{:02x}", static_cast<unsigned char>(c));
    return uri;
}

std::unique_ptr<Database> NothingStored() {
    auto empty = std::make_unique<Database>(":memory:", SQLITE_OPEN_READWRITE);
    empty->Run(kCreateTable);
    empty->Run("PRAGMA query_only = ON");
    return empty;
}

// How a database that takes no writes is read, in the order tried. An immutable one is read without the files beside
// it.
constexpr std::array kReadModes = {"?mode=ro", "?immutable=1"};

// On a disk that takes no writes the player still gets their save, and every write fails.
// `logged` is false when it is opened again after a failure that was logged already.
std::unique_ptr<Database> OpenForReading(const fs::path& file, std::span<const char* const> modes = kReadModes,
                                         bool logged = true) {
    for (const char* mode : modes) {
        try {
            auto database = std::make_unique<Database>(FileUri(file) + mode, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
            database->Run(kSelect, {""});
            return database;
        } catch (const DatabaseError& error) {
            if (logged) Log::Warning("{} cannot be read: {}", file.string(), error.what());
        }
    }
    return NothingStored();
}

// A full disk or a read-only folder is no reason to touch a sound file, and a file that may not be read was refused
// before it was opened.
bool BlamesTheFile(const DatabaseError& error) {
    return error.code == SQLITE_CORRUPT || error.code == SQLITE_NOTADB || error.code == SQLITE_ERROR;
}

bool SetAside(const fs::path& file, bool withCompanions) {
    std::string aside;
    std::error_code failed;
    for (int number = 1; aside.empty() || fs::exists(fs::symlink_status(aside, failed)); ++number) {
        aside = fmt::format("{}{}{}", file.string(), kSetAside, number);
    }
    fs::rename(file, aside, failed);
    if (failed) return false;
    if (withCompanions) {
        for (const char* suffix : kCompanions) fs::rename(Companion(file, suffix), aside + suffix, failed);
    }
    Log::Warning("The damaged {} is kept as {}", file.filename().string(), aside);
    return true;
}

// Older versions left what they set aside for all to read, and it holds what the database held.
void TightenSetAside(const fs::path& file) {
    const std::string setAside = file.filename().string() + std::string(kSetAside);
    std::error_code failed;
    for (fs::directory_iterator entry(file.parent_path(), failed); !failed && entry != fs::directory_iterator();
         entry.increment(failed)) {
        if (entry->path().filename().string().starts_with(setAside)) PrivateFiles::Prepare(entry->path(), false);
    }
}

}  // namespace

// The system lets go of the lock when the process ends, however it ends.
class Preferences::FolderLock {
public:
    FolderLock(const fs::path& folder, bool own) {
        try {
            PrivateFiles::MakeFolder(folder, own);
        } catch (const std::runtime_error& error) {
            throw FatalError(error.what(), Fault::FolderTakesNoWrites);
        }
        PrivateFiles::RefuseStrangers(folder);
        descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor_ < 0) {
            throw FatalError(
                fmt::format("The data folder {} cannot be opened: {}", folder.string(), std::strerror(errno)),
                Fault::FolderTakesNoWrites);
        }
        if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            close(descriptor_);
            throw FatalError("Another copy of the game is already running on " + folder.string() + ".",
                             Fault::AnotherCopy);
        }
    }
    ~FolderLock() { close(descriptor_); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_;
};

namespace {

// Whether `process` has `folder` open: the lock's holder keeps it open for as long as it holds the lock.
bool HasOpen(int process, const struct stat& folder) {
    std::error_code unknown;
    for (fs::directory_iterator open(fmt::format("/proc/{}/fd", process), unknown), end; !unknown && open != end;
         open.increment(unknown)) {
        struct stat file {};
        if (stat(open->path().c_str(), &file) == 0 && file.st_dev == folder.st_dev && file.st_ino == folder.st_ino) {
            return true;
        }
    }
    return false;
}

}  // namespace

int Preferences::FolderHolder(const fs::path& dataDir) {
    struct stat folder {};
    if (stat(dataDir.c_str(), &folder) != 0) return 0;
    // A line of the table reads "1: FLOCK  ADVISORY  WRITE 4242 08:01:131090 0 EOF"; one that waits for the lock has
    // "->" after its number. Its device is the file system's, which on some, as on a btrfs subvolume, is not the one
    // that stat gives: so a line is taken by its inode, and only for a process of the player's that has the folder
    // open. That also leaves out one that took the lock and ended, handing it on to a child, whose number may since
    // have been given to another program.
    const std::string inode = fmt::format(":{}", folder.st_ino);
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);) {
        std::istringstream fields(line);
        std::string number, kind, advice, mode, lockedFile;
        int holder = 0;
        if (fields >> number >> kind >> advice >> mode >> holder >> lockedFile && kind == "FLOCK" &&
            lockedFile.ends_with(inode) && HasOpen(holder, folder)) {
            return holder;
        }
    }
    return 0;
}

Preferences::Preferences(const fs::path& dataDir, bool ownFolder)
    : lock_(std::make_unique<FolderLock>(dataDir, ownFolder)), file_(fs::absolute(dataDir) / "preferences.db") {
    // A link may lead the save into a folder of its own. Nothing is set aside or made before these are the player's;
    // what is no file at all is set aside as damaged.
    if (!PrivateFiles::IsOdd(file_)) {
        PrivateFiles::RefuseStrangers(Stored());
        PrivateFiles::RefuseStrangers(Stored().parent_path());
    } else {
        PrivateFiles::RefuseHidden(file_);
    }
    // The log beside the database may hold the latest saves, so another user's is theirs as the database would be.
    for (const char* suffix : kWritten) {
        const fs::path companion = Companion(Stored(), suffix);
        if (!PrivateFiles::IsOdd(companion)) PrivateFiles::RefuseStrangers(companion);
    }
    TightenSetAside(file_);
    database_ = Open();
}

Preferences::~Preferences() {
    // A write that waits for a save point that never came, as a setting changed on the title screen while another
    // program had the save, has its last chance as the game ends.
    if (HasUnstored()) Transaction([] {});
}

std::unique_ptr<Database> Preferences::Open() {
    if (!ClearTheWay()) {
        // Something odd that could not be set aside lies in the database's place, or beside it, where an immutable
        // database is never looked for.
        if (PrivateFiles::IsOdd(file_)) return NothingStored();
        return OpenForReading(file_, std::span(kReadModes).last(1));
    }
    try {
        auto database = OpenToWrite();
        writable_ = true;
        return database;
    } catch (const DatabaseError& error) {
        Log::Warning("{} cannot be opened: {}", file_.string(), error.what());
        if (wasSetAside_ || !BlamesTheFile(error) || !SetAside(file_, true)) return OpenForReading(file_);
    }
    wasSetAside_ = true;
    return Open();
}

// SQLite is handed regular files alone, or links to them: it would wait for ever on a pipe, and a link may lead
// nowhere or back to itself. Only the database holds the save, so an odd file beside it is set aside alone and nothing
// is lost.
bool Preferences::ClearTheWay() {
    for (const char* suffix : kCompanions) {
        const fs::path companion = Companion(Stored(), suffix);
        if (PrivateFiles::IsOdd(companion) && !SetAside(companion, false)) return false;
        // SQLite makes them with the database's mode, and a database that was read-only once would keep them so.
        PrivateFiles::Reclaim(companion);
    }
    if (PrivateFiles::IsOdd(file_)) {
        if (!SetAside(file_, true)) return false;
        wasSetAside_ = true;
    }
    PrivateFiles::Prepare(file_);
    return true;
}

std::unique_ptr<Database> Preferences::OpenToWrite() {
    try {
        auto database = OpenForWriting(file_, true);
        alone_ = true;
        return database;
    } catch (const DatabaseError& error) {
        if (!IsLock(error)) throw;
    }
    // A program that had the save open when the game came to it, even one that holds no transaction, keeps the game
    // from having it alone. The two then share it as SQLite shares a database, and the game's writes wait only for that
    // program's transactions, not for it to end.
    auto database = OpenForWriting(file_, false);
    alone_ = false;
    return database;
}

bool Preferences::Writable() {
    if (writable_ && alone_) return true;
    // A shared database is opened again at each write, so that the game has it alone as soon as the other program has
    // let it go.
    const bool wasWritable = writable_;
    if (!wasWritable && (IsReadOnly() || !ClearTheWay())) return false;
    // The connection for reading shares the database's lock, and the writer wants it whole.
    database_.reset();
    writable_ = false;
    try {
        database_ = OpenToWrite();
        writable_ = true;
        if (!wasWritable) Log::Info("{} can be opened for writing again", file_.string());
    } catch (const DatabaseError& error) {
        const bool firstFailure = failedWrites_ == 0;
        if (firstFailure) Log::Warning("{} still cannot be opened for writing: {}", file_.string(), error.what());
        openLockedOut_ = IsLock(error);
        database_ = OpenForReading(file_, kReadModes, firstFailure);
    }
    return writable_;
}

fs::path Preferences::Stored() const {
    std::error_code odd;
    fs::path target = fs::canonical(file_, odd);
    return odd ? file_ : target;
}

bool Preferences::IsReadOnly() const {
    return !ReadOnlyFolder().empty();
}

fs::path Preferences::ReadOnlyFolder() const {
    const fs::path stored = Stored();
    for (const fs::path& folder : {file_.parent_path(), stored.parent_path()}) {
        if (access(folder.c_str(), W_OK) != 0) return folder;
    }
    // SQLite writes its log beside the database whenever it writes the database, and another user's stays theirs. The
    // index that older versions kept beside it is not used.
    const auto unwritable = [](const fs::path& file) { return access(file.c_str(), W_OK) != 0 && errno != ENOENT; };
    const bool filesTakeNone = unwritable(stored) || std::ranges::any_of(kWritten, [&](const char* suffix) {
                                   return unwritable(Companion(stored, suffix));
                               });
    return filesTakeNone ? stored.parent_path() : fs::path();
}

std::optional<std::string> Preferences::Find(std::string_view key) const {
    // A transaction that began has written them first.
    const bool written = inTransaction_ && !transactionFailed_;
    if (const auto held = unstored_.find(key); held != unstored_.end() && !written) {
        if (!held->second) return std::nullopt;
        return std::visit(
            [](const auto& value) {
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
                    return value;
                } else {
                    return fmt::format("{}", value);
                }
            },
            *held->second);
    }
    return database_->Run(kSelect, {key});
}

bool Preferences::HasKey(std::string_view key) const {
    return Find(key).has_value();
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return ParseNumber<int>(GetString(key)).value_or(fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return ParseNumber<float>(GetString(key)).value_or(fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return Find(key).value_or(std::string(fallback));
}

bool Preferences::SetInt(std::string_view key, int value) {
    return Put(key, value);
}

bool Preferences::SetFloat(std::string_view key, float value) {
    return Put(key, Widen(value));
}

bool Preferences::SetString(std::string_view key, std::string_view value) {
    return Put(key, std::string(value));
}

bool Preferences::DeleteKey(std::string_view key) {
    return Put(key, std::nullopt);
}

bool Preferences::Put(std::string_view key, std::optional<Value> value) {
    const bool written = Write([&] { Store(key, value); });
    // A transaction that fails is tried again whole by whoever made it.
    if (inTransaction_) return written;
    if (written) {
        if (const auto held = unstored_.find(key); held != unstored_.end()) unstored_.erase(held);
    } else {
        unstored_.insert_or_assign(std::string(key), std::move(value));
    }
    return written;
}

void Preferences::Store(std::string_view key, const std::optional<Value>& value) {
    if (!value) return void(database_->Run("DELETE FROM preferences WHERE key = ?", {key}));
    std::visit([&](const auto& stored) { database_->Run(kReplace, {key, stored}); }, *value);
}

bool Preferences::Write(const std::function<void()>& statement) {
    // SQLite may have ended a failed transaction by itself, and a later write would then be stored alone.
    if (transactionFailed_) return false;
    if (!inTransaction_) Writable();
    try {
        statement();
        lockedOut_ = false;
        // Inside a transaction only its commit has written anything.
        if (!inTransaction_) EndFailures();
        return true;
    } catch (const DatabaseError& error) {
        // A save point comes every few seconds, and the player has been told: the log takes the first failure of a
        // run and its end, not every retry.
        if (failedWrites_++ == 0) Log::Warning("The preferences could not be written: {}", error.what());
        transactionFailed_ = inTransaction_;
        // A connection for reading alone, kept because another program held the lock when it was to be opened for
        // writing, refuses the write as read only: the lock is what keeps it out.
        lockedOut_ = IsLock(error) || (!writable_ && openLockedOut_);
        return false;
    }
}

bool Preferences::Transaction(const std::function<void()>& writes) {
    if (inTransaction_) {
        writes();
        return !transactionFailed_;
    }
    const auto end = [this](bool committed) {
        if (!committed) database_->RollBack();
        inTransaction_ = transactionFailed_ = false;
        return committed;
    };
    Writable();
    inTransaction_ = true;
    Write([this] { database_->Run("BEGIN IMMEDIATE"); });
    try {
        for (const auto& [key, value] : unstored_) Write([&] { Store(key, value); });
        writes();
    } catch (const DatabaseError& error) {
        // A read fails on a bad disk as a write does, and is no more reason to give up on the next save. The connection
        // may hold what it read wrong, so the next write opens the database afresh.
        Log::Warning("The preferences could not be read: {}", error.what());
        end(false);
        writable_ = false;
        return false;
    } catch (...) {
        end(false);
        throw;
    }
    const bool committed = end(Write([this] { database_->Run("COMMIT"); }));
    if (committed) {
        unstored_.clear();
        EndFailures();
    }
    return committed;
}

void Preferences::EndFailures() {
    if (failedWrites_ > 0) {
        Log::Info("The preferences can be written again, after {} failed writes", std::exchange(failedWrites_, 0));
    }
}
