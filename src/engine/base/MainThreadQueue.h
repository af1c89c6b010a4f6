#pragma once

#include <functional>
#include <mutex>
#include <vector>

// The one door from other threads into the game. Posted work runs in order, after the current step's own.
class MainThreadQueue {
public:
    void Post(std::function<void()> work);
    void RunPosted();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> posted_;
};
