#pragma once

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

// Another program holds the database's write lock for as long as this lives, as a database browser or a backup tool
// may: the sqlite3 shell, in a transaction that waits for its next line.
class ForeignLock {
public:
    // The shell's words that take the lock.
    static constexpr std::string_view kWriteLock = "BEGIN IMMEDIATE;\n";
    // Kept, so that nobody else may even read: as a program that opened the database in exclusive locking mode.
    static constexpr std::string_view kWholeDatabase = "PRAGMA locking_mode = EXCLUSIVE;\nBEGIN EXCLUSIVE;\nCOMMIT;\n";

    explicit ForeignLock(const std::filesystem::path& database, std::string_view take = kWriteLock)
        : database_(database) {
        int lines[2];
        if (pipe2(lines, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, lines[0], STDIN_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        std::string program = "sqlite3", name = database.string();
        char* arguments[] = {program.data(), name.data(), nullptr};
        const int failed = posix_spawnp(&shell_, "sqlite3", &actions, nullptr, arguments, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(lines[0]);
        input_ = lines[1];
        if (failed != 0) throw std::runtime_error("the sqlite3 shell is missing");
        if (write(input_, take.data(), take.size()) < 0) throw std::runtime_error("no shell");
        AwaitLock(true, "the shell took no lock");
    }
    // Ends the transaction and keeps the database open, as a browser does once its change is written.
    void Release() {
        constexpr std::string_view kCommit = "COMMIT;\n";
        if (write(input_, kCommit.data(), kCommit.size()) < 0) throw std::runtime_error("no shell");
        AwaitLock(false, "the shell kept its lock");
    }
    ~ForeignLock() {
        close(input_);  // the shell ends, and its transaction with it
        waitpid(shell_, nullptr, 0);
    }
    ForeignLock(const ForeignLock&) = delete;
    ForeignLock& operator=(const ForeignLock&) = delete;

private:
    void AwaitLock(bool held, const char* otherwise) const {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (Held(database_) != held) {
            if (std::chrono::steady_clock::now() > until) throw std::runtime_error(otherwise);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    static bool Held(const std::filesystem::path& database) {
        sqlite3* probe = nullptr;
        sqlite3_open_v2(database.c_str(), &probe, SQLITE_OPEN_READWRITE, nullptr);
        const bool held = sqlite3_exec(probe, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_BUSY;
        sqlite3_exec(probe, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(probe);
        return held;
    }

    std::filesystem::path database_;
    pid_t shell_ = 0;
    int input_ = -1;
};
