#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/Options.h"
#include "engine/scene/Node.h"
#include "playtest/TemporaryFolder.h"

class App;
class OffscreenCanvas;

class PlayFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PlayOptions {
    Options app;       // without a data folder it gets a temporary one
    std::string save;  // a main save record to start from; members may be missing
};

// The real game without a display, played through pointer and text events. It begins on the title screen. Whatever
// cannot be done throws PlayFailure; playtest/Screen.h says what a name can be.
class Play {
public:
    explicit Play(PlayOptions options = {});
    ~Play();

    void Step();
    // Between steps, as while a player looks at the screen: the requests under way go on at the real pace, and their
    // replies wait for the next step.
    bool Exchanging();
    void Exchange();
    void Wait(float seconds);
    void Until(std::string_view name, float seconds = kUsualBound);
    // False when the time ran out.
    bool WaitFor(const std::function<bool()>& done, float seconds = kUsualBound);

    // Scrolls it into view first, and waits out the first moments of the window under it, as a person aiming at it
    // would; fails if it is covered or disabled.
    void Tap(std::string_view name);
    void Tap(Node& node);
    // Whether Tap would succeed.
    bool CanTap(std::string_view name);
    // Taps if it can, and says whether it did.
    bool TryTap(Node& node);
    // The press of a Tap, held until Release, which lets go where it pressed. It comes at once, even if the window
    // under it has only just opened.
    void Press(std::string_view name);
    void Release();
    // A press and release at once, whatever lies there.
    void TapAt(Vec2 position);
    // Waits out a new window's first moments first, as Tap does.
    void Drag(Vec2 from, Vec2 to);
    void Type(std::string_view text);

    bool Shown(std::string_view name) const;
    // The first shown node of that name.
    Node& Get(std::string_view name) const;
    template <class T>
    T& Get(std::string_view name) const {
        return Get(name).Require<T>();
    }
    bool Shows(std::string_view text) const;
    void Expect(std::string_view text) const;

    void Shot(const std::filesystem::path& file);
    // Quits as a player would and starts again on the same data.
    void Relaunch();
    // The same without the chance to save, as after a kill.
    void Crash();

    // Script lines; see playtest/Script.h.
    void Run(std::string_view script);
    const std::filesystem::path& DataDir() const { return options_.game.dataDir; }

    static constexpr float kUsualBound = 30;

private:
    void Launch();
    std::string WhyNotTappable(Node& node);
    // Where to press for it, if it can be tapped; `settled`: once the window under it heeds presses.
    std::optional<Vec2> Aim(Node& node, bool settled = true);
    Vec2 Reach(std::string_view name, bool settled = true);
    Vec2 Reach(Node& node, bool settled = true);

    std::optional<TemporaryFolder> temporary_;
    Options options_;
    std::unique_ptr<App> app_;
    std::unique_ptr<OffscreenCanvas> canvas_;
    std::optional<Vec2> held_;
};
