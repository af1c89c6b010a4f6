/*
 * Collects work under a mutex and runs it in batches.
 */
#include "engine/base/MainThreadQueue.h"

#include <utility>

#include "engine/scene/Guarded.h"

void MainThreadQueue::Post(std::function<void()> work) {
    const std::lock_guard lock(mutex_);
    posted_.push_back(std::move(work));
}

void MainThreadQueue::RunPosted() {
    std::unique_lock lock(mutex_);
    const auto posted = std::exchange(posted_, {});
    // Unlocked first, so that work may itself Post without deadlock; what it posts waits for the
    // next call.
    lock.unlock();
    for (const auto& work : posted) Guarded(nullptr, work);
}
