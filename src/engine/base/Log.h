#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

// The developer log: a rotating file in the data folder. Safe to call from any thread.
namespace Log {

enum class Level { Info, Warning, Error };

struct Line {
    Level level;
    std::string text;
};

void Open(const std::filesystem::path& folder);
void Close();
// Warnings and errors also go to stderr; for the developers' tools only.
void EchoProblems(bool echo);

void Write(Level level, std::string_view text);

// The last few hundred lines, oldest first.
std::vector<Line> Recent();
// The error lines since the last call. Tools and tests fail on those they did not expect.
std::vector<std::string> TakeErrors();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
