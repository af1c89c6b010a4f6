/*
 * Plays a script line by line: a line loses its comment, Answer carries it out on the Play, the
 * log is checked, and one JSON value is written back. A line that fails leaves RunScript as a
 * PlayFailure with its number, and the rest is not played. Lines from std::cin pass through
 * TypedLines, whose reader thread fills a queue while the calling thread keeps the requests under
 * way moving; the reader never touches the Play.
 */
#include "playtest/Script.h"

#include <charconv>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "core/save/LocalDataMgr.h"
#include "engine/base/Log.h"
#include "playtest/Play.h"
#include "playtest/Screen.h"

namespace {

using Json = nlohmann::ordered_json;

std::string_view Trimmed(std::string_view text) {
    // For blank text both searches give npos: min clamps the first to the size, and npos + 1 is 0
    // in the second.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r"), text.size()));
    return text.substr(0, text.find_last_not_of(" \t\r") + 1);
}

std::string_view WithoutComment(std::string_view line) {
    line = Trimmed(line);
    // A # counts at the start or after a space, so "tap Row#2" stays whole and "tap Row # two"
    // becomes "tap Row".
    return line.starts_with('#') ? "" : Trimmed(line.substr(0, line.find(" #")));
}

std::optional<float> ParseSeconds(std::string_view text) {
    float seconds = 0;
    // The number must fill the text: 5s, an empty text and -1 are refused.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    return error == std::errc() && end == text.data() + text.size() && seconds >= 0 ? std::optional(seconds)
                                                                                    : std::nullopt;
}

void Until(Play& play, std::string_view argument) {
    // The last word is a bound if it parses as one. "until Btn_OK 5" waits up to 5 seconds for
    // Btn_OK; in a quoted name such as "Day 2" the last word still has its closing quote, so it
    // does not parse and the whole is the name.
    const size_t space = argument.rfind(' ');
    const auto bound = space == std::string_view::npos ? std::nullopt : ParseSeconds(argument.substr(space + 1));
    play.Until(bound ? Trimmed(argument.substr(0, space)) : argument, bound.value_or(Play::kUsualBound));
}

// Centres and sizes in canvas pixels: the origin is in the middle, and y is up.
Json Controls() {
    // Made an array from the start, so that no controls give [] and not null.
    Json controls = Json::array();
    for (const Node* node : Screen::Controls()) {
        const Rect area = node->CanvasRect();
        controls.push_back({{"path", Screen::PathOf(*node)},
                            {"x", std::lround(area.Centre().x)},
                            {"y", std::lround(area.Centre().y)},
                            {"w", std::lround(area.Size().x)},
                            {"h", std::lround(area.Size().y)}});
    }
    return controls;
}

std::string Answer(Play& play, std::string_view line) {
    // Commands without an argument are compared with the whole line, so "texts" followed by a word
    // falls through to the failure at the end, as does "wait" with a bad number.
    const std::string_view verb = line.substr(0, line.find(' ')), argument = Trimmed(line.substr(verb.size()));
    if (line == "texts") return Json(Screen::Texts()).dump();
    if (line == "controls") return Controls().dump();
    if (line == "save") return Saves().MarketJson();
    if (line == "relaunch") {
        play.Relaunch();
    } else if (line == "release") {
        play.Release();
    } else if (verb == "press" && !argument.empty()) {
        play.Press(argument);
    } else if (verb == "absent" && !argument.empty()) {
        if (play.Shown(argument)) throw PlayFailure(fmt::format("{} is shown", argument));
    } else if (verb == "tap" && !argument.empty()) {
        play.Tap(argument);
    } else if (verb == "type") {
        play.Type(argument);
    } else if (verb == "wait" && ParseSeconds(argument)) {
        play.Wait(ParseSeconds(argument).value_or(0));
    } else if (verb == "until" && !argument.empty()) {
        Until(play, argument);
    } else if (verb == "expect" && !argument.empty()) {
        play.Expect(argument);
    } else if (verb == "shot" && !argument.empty()) {
        play.Shot(argument);
    } else {
        throw PlayFailure("not a script line");
    }
    return R"({"ok":true})";
}

}  // namespace

std::string ReadFile(const std::string& name) {
    std::ifstream file(name);
    if (!file) throw PlayFailure("cannot read " + name);
    std::ostringstream text;
    // For an empty file this sets the failbit of text, but str() still returns an empty string.
    text << file.rdbuf();
    return text.str();
}

void RequireNoErrors() {
    const std::vector<std::string> errors = Log::TakeErrors();
    if (!errors.empty()) throw PlayFailure(fmt::format("the log has an error: {}", errors.front()));
}

namespace {

// Lines typed at the terminal come as slowly as a person types, and meanwhile the requests under way must go on, as
// they would while a player looks at the screen: a server takes a connection that stays silent for long for a dead
// one. So they are read on a thread of their own, and the exchanges go on at the real pace until a line comes; their
// replies are taken by the next step, as in the game's own loop.
class TypedLines {
public:
    explicit TypedLines(std::istream& stream) {
        // The thread holds its own share of the state, since it can outlive this object; the
        // stream is held by reference and must last as long as the thread.
        std::thread([state = state_, &stream] {
            for (std::string text; std::getline(stream, text);) {
                const std::lock_guard lock(state->mutex);
                state->lines.push_back(std::move(text));
                state->changed.notify_one();
            }
            // Set under the lock, so that Next cannot miss it between its test and its wait.
            const std::lock_guard lock(state->mutex);
            state->ended = true;
            state->changed.notify_one();
        }).detach();  // it may wait on the terminal for good, when the script stops at a failure
    }

    std::optional<std::string> Next(Play& play) {
        std::unique_lock lock(state_->mutex);
        while (state_->lines.empty() && !state_->ended) {
            if (!play.Exchanging()) {
                state_->changed.wait(lock);
                continue;
            }
            // Unlocked during the exchange, so that the reader can queue a line meanwhile.
            lock.unlock();
            play.Exchange();
            lock.lock();
        }
        if (state_->lines.empty()) return std::nullopt;
        std::string line = std::move(state_->lines.front());
        state_->lines.pop_front();
        return line;
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        std::deque<std::string> lines;
        bool ended = false;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace

void RunScript(Play& play, std::istream& lines, std::ostream& answers) {
    RequireNoErrors();
    std::optional<TypedLines> typed;
    if (&lines == &std::cin) typed.emplace(lines);
    const auto next = [&]() -> std::optional<std::string> {
        if (typed) return typed->Next(play);
        std::string text;
        if (!std::getline(lines, text)) return std::nullopt;
        return text;
    };
    int number = 0;
    for (std::optional<std::string> read = next(); read; read = next()) {
        const std::string& text = *read;
        // Blank and comment lines count too, so the number in a failure matches the line's place
        // in the script.
        ++number;
        const std::string_view line = WithoutComment(text);
        if (line.empty()) continue;
        try {
            const std::string answer = Answer(play, line);
            // Checked before the answer goes out, so that a line that logged an error gets no
            // answer.
            RequireNoErrors();
            answers << answer << std::endl;
        } catch (const std::exception& error) {
            throw PlayFailure(fmt::format("line {} ({}): {}", number, line, error.what()));
        }
    }
}
