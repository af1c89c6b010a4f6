#pragma once

#include <cstdio>
#include <filesystem>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

// Makes the folder take no writes from this process. Root may write anywhere, so root gets a read-only mount of the
// folder that only this process sees: call it in a child, as in a death test.
inline void TakeWritesFrom(const std::filesystem::path& folder) {
    if (geteuid() != 0) {
        chmod(folder.c_str(), 0555);
        return;
    }
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
        mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
        std::perror("no read-only mount of the folder can be made");
        _exit(2);
    }
}

// What TakeWritesFrom did outside the child.
inline void GiveWritesBack(const std::filesystem::path& folder) {
    chmod(folder.c_str(), 0700);
}
