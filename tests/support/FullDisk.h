/*
 * Sets the process's file size limit to zero for the object's lifetime, then puts the earlier
 * limit and signal handler back.
 */
#pragma once

#include <csignal>

#include <sys/resource.h>

// While it lives, every write to a file fails.
class FullDisk {
public:
    // Unless it is ignored, SIGXFSZ kills the process instead of letting the write return an
    // error.
    FullDisk() : previousHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &previousLimit_);
        // The hard limit stays, since an unprivileged process could not raise it again.
        const rlimit none{0, previousLimit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &previousLimit_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit previousLimit_{};
    void (*previousHandler_)(int);
};
