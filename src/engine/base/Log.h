#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <type_traits>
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

// The game's own text, as it is; Info, Warning and Error are the way for anything that holds a value.
void Write(Level level, std::string_view text);

// From now on, for the rest of the process, every line shows `secret` only as "…" and its last four characters, or
// half of it when it is shorter than eight: for a credential that the game cannot help but meet in what it logs, such
// as the player's userid in every request to the account server. A text shorter than kShortestConcealed is left alone:
// anyone could guess it, and masking it would garble every line.
void Conceal(std::string_view secret);
inline constexpr size_t kShortestConcealed = 4;
inline constexpr size_t kShownEnd = 4;

// The last few hundred lines, oldest first.
std::vector<Line> Recent();
// The error lines since the last call. Tools and tests fail on those they did not expect.
std::vector<std::string> TakeErrors();

// A text from outside (a reply, a save, a table cell, a file name) as one line of valid UTF-8: control characters
// are escaped and broken bytes read as U+FFFD, so that no value can end a line early or forge one of its own.
std::string OneLine(std::string_view text);

namespace detail {

// Every argument that is text goes into the line as OneLine. The format string is the game's own, so its line breaks
// stay; numbers cannot hold any.
template <class T>
decltype(auto) Logged(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view> && std::is_pointer_v<T>) {
        return OneLine(value ? std::string_view(value) : std::string_view());
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return OneLine(value);
    } else {
        return (value);
    }
}

template <class... Values>
void Compose(Level level, fmt::string_view format, const Values&... values) {
    Write(level, fmt::vformat(format, fmt::make_format_args(values...)));
}

}  // namespace detail

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    detail::Compose(Level::Info, format, detail::Logged(args)...);
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    detail::Compose(Level::Warning, format, detail::Logged(args)...);
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    detail::Compose(Level::Error, format, detail::Logged(args)...);
}

}  // namespace Log
