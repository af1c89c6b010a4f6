#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

// What `playtest check` has looked at, and what it found wrong.
struct Findings {
    int checks = 0;
    std::vector<std::string> problems;

    template <class... Args>
    bool Expect(bool sound, std::string_view where, fmt::format_string<Args...> problem, Args&&... args) {
        ++checks;
        if (!sound) problems.push_back(fmt::format("{}: {}", where, fmt::format(problem, std::forward<Args>(args)...)));
        return sound;
    }
};
