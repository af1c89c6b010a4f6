#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "playtest/Play.h"

// Follows the routes in routes/, takes a picture at every stop and inspects the screen there. A route is a play script
// (playtest/Script.h) with a few lines more. One that says $save is followed twice, as `early` and as `late`.
//
//     start [SAVE] [JSON]     a new game without the SDK, from tests/play/saves/SAVE.json with these members changed
//     online [SAVE] [JSON]    the same with the login chain; `config JSON` before it sets the build's settings
//     picture NAME [SECONDS]  lets the screen settle for that long, inspects it and writes NAME.png
//     dismiss NAME...         from here on, `reach` and `linger` tap these whenever they can
//     reach NAME              plays on until it can be tapped
//     linger SECONDS          plays on for that long
//     maybe LINE              a line that may fail, for what depends on the save
//     show NAME, open LAYOUT  shows a hidden node, or builds a layout: only for what no tap leads to
class Tour {
public:
    Tour(PlayOptions options, std::filesystem::path pictureDir);

    // Every route, after which every layout and window must have been seen; or only the routes named.
    void Run(const std::vector<std::string>& only);
    int Pictures() const { return pictures_; }
    const std::vector<std::string>& Problems() const { return problems_; }

private:
    void Follow(const std::string& name, const std::string& route);
    void Obey(std::string_view line);
    void Start(std::string_view arguments, bool noSdk);
    void Picture(std::string_view arguments);
    bool PlayOn(float seconds, std::string_view goal = "");
    void NoteSights();
    Play& Playing();

    PlayOptions options_;
    std::filesystem::path pictureDir_;
    TemporaryFolder scratch_;
    std::optional<Play> play_;
    std::vector<std::string> interruptions_, problems_;
    std::map<std::string, std::string> sights_;  // where each is defined, by node name
    std::set<std::string> seen_, faults_;
    int pictures_ = 0;
};
