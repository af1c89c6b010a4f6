#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/data/Json.h"

struct HttpReply;

// What the account server's client and the maker API's share.

using ReplyHandler = std::function<void(const std::string& reply)>;

// Whether a request carries a token or a person's identity. Its reply may echo them, so neither is logged.
enum class Secrecy { Open, Secret };

inline constexpr const char* kJsonContentType = "Content-Type: application/json;charset=utf-8";

// The text, or a note in its place when it names a token or a person's identity, or holds a key of the build.
std::string_view Loggable(std::string_view text);
void LogReply(const HttpReply& reply, Secrecy secrecy);

// Nothing for a text that is not such a record.
template <class Record>
std::optional<Record> ReadReply(const std::string& text, Secrecy secrecy = Secrecy::Open) {
    // Several times the largest sound reply, and still read well within a frame.
    constexpr int kMostValues = 4000;
    try {
        return FromJson<Record>(text, kMostValues);
    } catch (const DataError& error) {
        // The parser goes on to quote the token that it stumbled over, which may be a credential cut short, and then
        // no longer the text that the log conceals.
        const std::string_view problem = error.what();
        const bool mayQuote = secrecy == Secrecy::Open && Loggable(text) == text;
        if (mayQuote) Log::Warning("A reply is unreadable: {:.200}", problem.substr(0, problem.find("; last read")));
        return std::nullopt;
    }
}
