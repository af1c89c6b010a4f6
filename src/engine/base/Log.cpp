#include "engine/base/Log.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <memory>
#include <mutex>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include "engine/base/Format.h"
#include "engine/base/PrivateFiles.h"

namespace Log {
namespace {

constexpr size_t kFileBytes = 1 << 20;
constexpr size_t kOlderFiles = 2;
constexpr size_t kKeptLines = 300;
constexpr size_t kKeptCharacters = 400;  // a whole save may be logged as one line

struct State {
    std::mutex mutex;
    std::unique_ptr<spdlog::logger> file;
    std::deque<Line> recent;
    std::vector<std::string> errors;
    std::vector<std::string> secrets;
    std::vector<std::pair<std::string, std::string>> concealed;  // each form of each secret, and how it is shown
    bool echo = false;
};

State& TheLog() {
    static State state;
    return state;
}

spdlog::level::level_enum FileLevel(Level level) {
    if (level == Level::Info) return spdlog::level::info;
    return level == Level::Warning ? spdlog::level::warn : spdlog::level::err;
}

bool IsControl(char32_t character) {
    // C0, DEL and C1, and the two separators that some viewers break lines at.
    if (character < 0x20 || (character >= 0x7F && character < 0xA0) || character == 0x2028 || character == 0x2029) {
        return true;
    }
    // The embeddings, overrides and isolates, which make a viewer show a line's text in an order of their choosing.
    return (character >= 0x202A && character <= 0x202E) || (character >= 0x2066 && character <= 0x2069);
}

// A text as it stands inside the quotes of a JSON text, escaped as the JSON library escapes it.
std::string JsonEscaped(std::string_view text) {
    const std::string quoted =
        nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return quoted.substr(1, quoted.size() - 2);
}

// As a value of a URL's query: every byte but the unreserved ones as %XX.
std::string PercentEncoded(std::string_view text, bool upperCase) {
    std::string encoded;
    for (const char letter : text) {
        const auto byte = static_cast<unsigned char>(letter);
        if (std::isalnum(byte) || letter == '-' || letter == '.' || letter == '_' || letter == '~') {
            encoded += letter;
        } else {
            encoded += upperCase ? fmt::format("%{:02X}", byte) : fmt::format("%{:02x}", byte);
        }
    }
    return encoded;
}

// Every form in which a secret may reach a line: as it is, escaped in a JSON text (once, or twice for a JSON text held
// in another, such as the online save in an upload), percent-encoded in a URL, and each of those as OneLine makes it.
// The longest come first, so that no shorter form breaks up a longer one that holds it before it is seen.
std::vector<std::string> FormsOf(std::string_view secret) {
    const std::string json = JsonEscaped(secret);
    std::vector<std::string> forms{std::string(secret), json, JsonEscaped(json), PercentEncoded(secret, true),
                                   PercentEncoded(secret, false)};
    for (size_t i = 0, given = forms.size(); i < given; ++i) forms.push_back(OneLine(forms[i]));
    std::ranges::sort(
        forms, [](const auto& a, const auto& b) { return a.size() > b.size() || (a.size() == b.size() && a < b); });
    const auto repeated = std::ranges::unique(forms);
    forms.erase(repeated.begin(), repeated.end());
    return forms;
}

std::string Concealed(std::string_view text, const State& log) {
    std::string line(text);
    for (const auto& [secret, shown] : log.concealed) {
        for (size_t at = line.find(secret); at != line.npos; at = line.find(secret, at + shown.size())) {
            line.replace(at, secret.size(), shown);
        }
    }
    return line;
}

}  // namespace

std::string OneLine(std::string_view text) {
    const auto plain = [](char letter) { return letter >= 0x20 && letter < 0x7F; };
    if (std::ranges::all_of(text, plain)) return std::string(text);
    std::string line;
    const std::u32string characters = DecodeUtf8(text);
    // Characters that stay as they are go in by the run, not one by one.
    size_t kept = 0;
    const auto keepUpTo = [&](size_t end) {
        line += EncodeUtf8(std::u32string_view(characters).substr(kept, end - kept));
        kept = end + 1;
    };
    for (size_t at = 0; at < characters.size(); ++at) {
        const char32_t character = characters[at];
        if (character != '\n' && character != '\r' && character != '\t' && !IsControl(character)) continue;
        keepUpTo(at);
        if (character == '\n') {
            line += "\\n";
        } else if (character == '\r') {
            line += "\\r";
        } else if (character == '\t') {
            line += "\\t";
        } else if (character < 0x80) {
            line += fmt::format("\\x{:02x}", static_cast<unsigned>(character));
        } else {
            line += fmt::format("\\u{:04x}", static_cast<unsigned>(character));
        }
    }
    keepUpTo(characters.size());
    return line;
}

void Open(const std::filesystem::path& folder) {
    State& log = TheLog();
    const std::lock_guard lock(log.mutex);
    log.recent.clear();
    // A log that cannot be written is no reason to keep anyone from playing.
    try {
        for (size_t older = 1; older <= kOlderFiles; ++older) {
            PrivateFiles::Prepare(folder / fmt::format("game.{}.log", older), false);
        }
        // A pipe in its place would hold up the start.
        spdlog::file_event_handlers handlers;
        handlers.before_open = [](const spdlog::filename_t& file) {
            if (!PrivateFiles::Prepare(file)) throw spdlog::spdlog_ex(file + " is no regular file");
        };
        // spdlog opens it without O_CLOEXEC. A program started in between gets only the standard streams anyway.
        handlers.after_open = [](const spdlog::filename_t&, std::FILE* file) {
            fcntl(fileno(file), F_SETFD, FD_CLOEXEC);
        };
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(folder / "game.log", kFileBytes, kOlderFiles,
                                                                           false, handlers);
        log.file = std::make_unique<spdlog::logger>("game", std::move(sink));
        log.file->set_pattern("%Y-%m-%d %T.%e %L %v");
        log.file->set_error_handler([](const std::string&) {});
        log.file->flush_on(spdlog::level::info);
    } catch (const spdlog::spdlog_ex&) {
        log.file.reset();
    }
}

void Close() {
    const std::lock_guard lock(TheLog().mutex);
    TheLog().file.reset();
}

void EchoProblems(bool echo) {
    const std::lock_guard lock(TheLog().mutex);
    TheLog().echo = echo;
}

void Conceal(std::string_view secret) {
    if (secret.size() < kShortestConcealed) return;
    State& log = TheLog();
    const std::lock_guard lock(log.mutex);
    if (std::ranges::find(log.secrets, secret) != log.secrets.end()) return;
    log.secrets.emplace_back(secret);
    // A short secret would be shown whole by its last four characters, so it keeps at least half of itself hidden.
    const std::u32string characters = DecodeUtf8(secret);
    const size_t shownEnd = std::min<size_t>(kShownEnd, characters.size() / 2);
    const auto end = std::u32string_view(characters).substr(characters.size() - shownEnd);
    const std::string shown = "…" + OneLine(EncodeUtf8(end));
    for (std::string& form : FormsOf(secret)) log.concealed.emplace_back(std::move(form), shown);
    // A longer form of one secret may hold a shorter one of another.
    std::ranges::stable_sort(log.concealed, std::ranges::greater{},
                             [](const auto& entry) { return entry.first.size(); });
}

void Write(Level level, std::string_view given) {
    State& log = TheLog();
    const std::lock_guard lock(log.mutex);
    const std::string masked = log.concealed.empty() ? std::string() : Concealed(given, log);
    const std::string_view text = log.concealed.empty() ? given : masked;
    if (log.file) log.file->log(FileLevel(level), spdlog::string_view_t(text.data(), text.size()));
    if (log.echo && level != Level::Info) {
        fmt::print(stderr, "{}: {}\n", level == Level::Error ? "error" : "warning", text);
    }
    if (level == Level::Error && log.errors.size() < kKeptLines) log.errors.emplace_back(text);
    log.recent.push_back({level, FirstCharacters(text, kKeptCharacters)});
    if (log.recent.size() > kKeptLines) log.recent.pop_front();
}

std::vector<Line> Recent() {
    const std::lock_guard lock(TheLog().mutex);
    return {TheLog().recent.begin(), TheLog().recent.end()};
}

std::vector<std::string> TakeErrors() {
    const std::lock_guard lock(TheLog().mutex);
    return std::exchange(TheLog().errors, {});
}

}  // namespace Log
