/*
 * Plays scripted routes through the game and gathers what goes wrong as lines of text. Run picks
 * the routes and hands the text of each to Follow, which passes it line by line to Obey; a verb
 * Obey has no branch for goes on to the play script. A start or online line must come before those
 * that need a game, as play_ is empty until then and again after each route. The sights, the names
 * seen and the faults outlast a route, so Run can judge at the end what all of them showed
 * together.
 */
#include "playtest/tour/Tour.h"

#include <algorithm>
#include <fstream>
#include <regex>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/Format.h"
#include "engine/layout/Instantiate.h"
#include "engine/layout/Layouts.h"
#include "playtest/Script.h"
#include "playtest/tour/Inspection.h"

namespace fs = std::filesystem;

namespace {

constexpr float kSettleSeconds = 0.5f;
constexpr float kLongestWait = 900;
constexpr float kSecondsBetweenLooks = 0.25f;
// What is in the way is tapped at a player's pace: a window that waits for the finger to rest never comes under a
// quicker one.
constexpr float kSecondsBetweenTaps = 1.5f;

fs::path InProject(const fs::path& path) {
    return PROJECT_DIR / path;
}

// "picture shop 2" gives "picture" and "shop 2"; without a space the second part is empty. Both
// are views into `line`, whose text must outlive them.
std::pair<std::string_view, std::string_view> FirstWordAndRest(std::string_view line) {
    const size_t space = line.find(' ');
    return {line.substr(0, space), space == std::string_view::npos ? "" : line.substr(space + 1)};
}

// The first word is taken as the save's name, so changes can't be given without one. They are
// applied as a JSON merge patch: a null removes a member, and an array is replaced whole.
std::string SaveFrom(std::string_view arguments) {
    const auto [name, changes] = FirstWordAndRest(arguments);
    if (name.empty()) return "";
    auto save = nlohmann::ordered_json::parse(ReadFile(InProject(fmt::format("tests/play/saves/{}.json", name))));
    if (!changes.empty()) save.merge_patch(nlohmann::ordered_json::parse(changes));
    return save.dump();
}

// A sight is the root of a layout, or a window or page inside one: a named node that blocks the whole screen.
void CollectSights(const Element& element, bool isRoot, std::map<std::string, std::string>& sights) {
    const std::string* name = element.Find("name");
    const bool isWindow = element.Find("blocks") && !element.Find("src");
    // A name met twice keeps the place where it was found first.
    if (name && (isRoot || isWindow)) sights.emplace(*name, element.where);
    for (const Element& child : element.children) CollectSights(child, false, sights);
}

std::map<std::string, std::string> AllSights() {
    std::map<std::string, std::string> sights;
    for (const auto& entry : fs::recursive_directory_iterator(InProject("assets/scenes"))) {
        if (entry.path().extension() != ".xml") continue;
        // assets/scenes/a/b.xml becomes scenes/a/b.
        const fs::path layout = entry.path().lexically_relative(InProject("assets")).replace_extension();
        CollectSights(Game::Current().Own<Layouts>().Document(layout.string()), true, sights);
    }
    return sights;
}

}  // namespace

Tour::Tour(PlayOptions options, fs::path pictureDir)
    : options_(std::move(options)), pictureDir_(std::move(pictureDir)) {
    options_.app.game.seed = options_.app.game.seed.value_or(1);
    options_.app.game.dataDir.clear();  // every start has a new one
    create_directories(pictureDir_);
}

void Tour::Run(const std::vector<std::string>& only) {
    const fs::path folder = InProject("tools/playtest/tour/routes");
    // The set puts the routes in alphabetical order, whatever order the folder is read in, and
    // drops a name given twice.
    std::set<std::string> names(only.begin(), only.end());
    if (only.empty()) {
        for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().stem());
    }
    for (const std::string& name : names) {
        const std::string route = ReadFile(folder / (name + ".route"));
        for (const char* save : {"early", "late"}) {
            // A route without $save comes out unchanged, which is the sign to follow it just once,
            // under its plain name.
            const std::string filledIn = std::regex_replace(route, std::regex("\\$save"), save);
            Follow(filledIn == route ? name : fmt::format("{} ({})", name, save), filledIn);
            if (filledIn == route) break;
        }
    }
    for (const auto& [name, where] : sights_) {
        if (only.empty() && !seen_.contains(name))
            problems_.push_back(fmt::format("{}: {} was never shown", where, name));
    }
}

// A route that breaks off is one more problem; the others are still followed.
void Tour::Follow(const std::string& name, const std::string& route) {
    int number = 0;
    for (const std::string_view line : Split(route, '\n')) {
        ++number;
        try {
            if (!line.empty() && !line.starts_with('#')) Obey(line);
            // Inside the try, so that an exception from here also ends the route and is put down
            // to the line just obeyed.
            RequireNoErrors();
        } catch (const std::exception& error) {
            problems_.push_back(fmt::format("route {}, line {}: {}", name, number, error.what()));
            break;
        }
    }
    // The next route must not inherit the game, the settings or the names to dismiss.
    play_.reset();
    options_.app.configFile.clear();
    interruptions_.clear();
}

void Tour::Obey(std::string_view line) {
    const auto [verb, rest] = FirstWordAndRest(line);
    if (verb == "start" || verb == "online") {
        Start(rest, verb == "start");
    } else if (verb == "config") {
        options_.app.configFile = scratch_.Path() / "config.json";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a later line starts the game.
        std::ofstream(options_.app.configFile) << rest;
    } else if (verb == "picture") {
        Picture(rest);
    } else if (verb == "dismiss") {
        const std::vector<std::string_view> names = Split(rest, ' ');
        interruptions_.assign(names.begin(), names.end());
    } else if (verb == "reach") {
        if (!PlayOn(kLongestWait, rest)) throw PlayFailure(fmt::format("{} never came within reach", rest));
    } else if (verb == "linger") {
        PlayOn(std::stof(std::string(rest)));
    } else if (verb == "maybe") {
        try {
            Obey(rest);
        } catch (const PlayFailure&) {
            return;
        }
    } else if (verb == "show") {
        Playing().Get("GameScene").At(rest).SetActive(true);
    } else if (verb == "open") {
        Instantiate(rest, *Playing().Get("GameScene").Parent());
    } else {
        Playing().Run(line);
    }
}

void Tour::Start(std::string_view arguments, bool noSdk) {
    options_.app.noSdk = noSdk;
    options_.save = SaveFrom(arguments);
    play_.emplace(options_);
    // Reading the layouts takes a current game, so this has to follow the emplace; once filled,
    // the map serves all later starts.
    if (sights_.empty()) sights_ = AllSights();
}

void Tour::Picture(std::string_view arguments) {
    const auto [name, seconds] = FirstWordAndRest(arguments);
    Playing().Wait(seconds.empty() ? kSettleSeconds : std::stof(std::string(seconds)));
    play_->Shot(pictureDir_ / fmt::format("{}.png", name));
    ++pictures_;
    // Sights are noted only here, so a window that comes and goes between two pictures doesn't
    // count as seen.
    NoteSights();
    for (const std::string& fault : InspectScreen()) {
        // A fault that shows in several pictures is reported once, under the first.
        if (faults_.insert(fault).second) problems_.push_back(fmt::format("{}.png: {}", name, fault));
    }
}

// False when the time ran out before `goal` could be tapped.
bool Tour::PlayOn(float seconds, std::string_view goal) {
    // Starts at the full pause, so the first thing in the way can be tapped at once.
    float sinceTap = kSecondsBetweenTaps;
    // Time is spent in whole steps: 0.3 seconds makes two passes and waits 0.5. After a tap, the
    // sixth pass is the first that may tap again, as 6 x 0.25 = 1.5.
    for (; seconds > 0; seconds -= kSecondsBetweenLooks, sinceTap += kSecondsBetweenLooks) {
        if (!goal.empty() && Playing().CanTap(goal)) return true;
        const auto inTheWay =
            std::ranges::find_if(interruptions_, [this](auto& name) { return Playing().CanTap(name); });
        if (inTheWay != interruptions_.end() && sinceTap >= kSecondsBetweenTaps) {
            play_->Tap(*inTheWay);
            sinceTap = 0;
        }
        Playing().Wait(kSecondsBetweenLooks);
    }
    return false;
}

void Tour::NoteSights() {
    for (const auto& [name, where] : sights_) {
        if (!seen_.contains(name) && play_->Shown(name)) seen_.insert(name);
    }
}

Play& Tour::Playing() {
    // Being a PlayFailure, this is passed over when the line stands behind `maybe`.
    if (!play_) throw PlayFailure("no game has been started");
    return *play_;
}
