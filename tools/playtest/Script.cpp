#include "playtest/Script.h"

#include <charconv>
#include <fstream>
#include <iostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/save/LocalDataMgr.h"
#include "engine/base/Log.h"
#include "playtest/Play.h"
#include "playtest/Screen.h"

namespace {

using Json = nlohmann::ordered_json;

std::string_view Trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r"), text.size()));
    return text.substr(0, text.find_last_not_of(" \t\r") + 1);
}

std::string_view WithoutComment(std::string_view line) {
    line = Trimmed(line);
    return line.starts_with('#') ? "" : Trimmed(line.substr(0, line.find(" #")));
}

std::optional<float> ParseSeconds(std::string_view text) {
    float seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    return error == std::errc() && end == text.data() + text.size() && seconds >= 0 ? std::optional(seconds)
                                                                                    : std::nullopt;
}

void Until(Play& play, std::string_view argument) {
    const size_t space = argument.rfind(' ');
    const auto bound = space == std::string_view::npos ? std::nullopt : ParseSeconds(argument.substr(space + 1));
    play.Until(bound ? Trimmed(argument.substr(0, space)) : argument, bound.value_or(Play::kUsualBound));
}

// Centres and sizes in canvas pixels: the origin is in the middle, and y is up.
Json Controls() {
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
    text << file.rdbuf();
    return text.str();
}

void RequireNoErrors() {
    const std::vector<std::string> errors = Log::TakeErrors();
    if (!errors.empty()) throw PlayFailure(fmt::format("the log has an error: {}", errors.front()));
}

void RunScript(Play& play, std::istream& lines, std::ostream& answers) {
    RequireNoErrors();
    int number = 0;
    for (std::string text; std::getline(lines, text);) {
        ++number;
        const std::string_view line = WithoutComment(text);
        if (line.empty()) continue;
        try {
            const std::string answer = Answer(play, line);
            RequireNoErrors();
            answers << answer << std::endl;
        } catch (const std::exception& error) {
            throw PlayFailure(fmt::format("line {} ({}): {}", number, line, error.what()));
        }
    }
}
