#pragma once

#include <functional>
#include <utility>
#include <vector>

// A list of listeners, which may add to it or clear it while it fires.
template <class... Args>
class Signal {
public:
    void Add(std::function<void(Args...)> listener) { listeners_.push_back(std::move(listener)); }
    void Clear() { listeners_.clear(); }

    void Fire(Args... args) const {
        const auto listeners = listeners_;
        for (const auto& listener : listeners) listener(args...);
    }

private:
    std::vector<std::function<void(Args...)>> listeners_;
};
