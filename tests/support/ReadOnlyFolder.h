#pragma once

#include <cstdio>
#include <filesystem>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

// Makes the folder or the file take no writes from this process. Root may write anywhere, so root gets a read-only
// mount of it that only this process sees: call it in a child, as in a death test.
inline void TakeWritesFrom(const std::filesystem::path& path) {
    if (geteuid() != 0) {
        chmod(path.c_str(), 0555);
        return;
    }
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
        mount(nullptr, path.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
        std::perror("no read-only mount can be made");
        _exit(2);
    }
}

// What TakeWritesFrom did outside the child.
inline void GiveWritesBack(const std::filesystem::path& path) {
    chmod(path.c_str(), std::filesystem::is_directory(path) ? 0700 : 0600);
}
