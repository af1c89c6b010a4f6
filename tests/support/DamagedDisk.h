#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "support/FullDisk.h"

// While it lives, the disk takes no writes, and a database reads back damaged past its first page, as from a failing
// disk. The game holds what it has read in memory until a write fails, and only then reads the disk afresh; what the
// damage shows is what the database file holds, so open the database afresh just before. Afterwards it reads as it
// did before.
class DamagedDisk {
public:
    explicit DamagedDisk(std::filesystem::path file) : file_(std::move(file)) {
        std::ifstream in(file_, std::ios::binary);
        kept_.assign(std::istreambuf_iterator<char>(in), {});
        Overwrite(std::string(kept_.size() - kFirstPage, '\0'), kFirstPage);
        fullDisk_.emplace();
    }
    ~DamagedDisk() {
        fullDisk_.reset();
        Overwrite(kept_, 0);
    }
    DamagedDisk(const DamagedDisk&) = delete;
    DamagedDisk& operator=(const DamagedDisk&) = delete;

private:
    static constexpr std::streamoff kFirstPage = 4096;

    void Overwrite(const std::string& bytes, std::streamoff at) const {
        std::fstream out(file_, std::ios::in | std::ios::out | std::ios::binary);
        out.seekp(at);
        out << bytes;
    }

    std::filesystem::path file_;
    std::string kept_;
    std::optional<FullDisk> fullDisk_;
};
