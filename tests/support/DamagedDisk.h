#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <sqlite3.h>

#include "engine/storage/Database.h"

// While it lives, a database that the game has open reads back damaged past its first page, as from a failing disk.
// Afterwards it reads as it did before.
class DamagedDisk {
public:
    explicit DamagedDisk(std::filesystem::path file) : file_(std::move(file)) {
        // Everything goes into the file itself, and the game's connection then reads its pages afresh.
        Outside("PRAGMA wal_checkpoint(TRUNCATE)");
        std::ifstream in(file_, std::ios::binary);
        kept_.assign(std::istreambuf_iterator<char>(in), {});
        Overwrite(std::string(kept_.size() - kFirstPage, '\0'), kFirstPage);
    }
    ~DamagedDisk() {
        Overwrite(kept_, 0);
        Outside("PRAGMA user_version = 0");
        Outside("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    DamagedDisk(const DamagedDisk&) = delete;
    DamagedDisk& operator=(const DamagedDisk&) = delete;

private:
    static constexpr std::streamoff kFirstPage = 4096;

    void Outside(const char* sql) const { Database(file_.string(), SQLITE_OPEN_READWRITE).Run(sql); }
    void Overwrite(const std::string& bytes, std::streamoff at) const {
        std::fstream out(file_, std::ios::in | std::ios::out | std::ios::binary);
        out.seekp(at);
        out << bytes;
    }

    std::filesystem::path file_;
    std::string kept_;
};
