/*
 * Drives a whole game from a test: it launches the app on a data folder, steps its clock by hand
 * and acts through the pointer and the keyboard focus. Nothing moves between calls, since game
 * time passes only in Step, which waiting, tapping, dragging and typing all go through. Named taps
 * first look for a node that would really receive them, scrolling it into view if need be. What
 * cannot be done throws PlayFailure with the reason.
 */
#include "playtest/Play.h"

#include <algorithm>
#include <sstream>

#include <fmt/format.h>

#include "app/App.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/OffscreenCanvas.h"
#include "engine/input/Input.h"
#include "engine/layout/SceneLoad.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Clock.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/ScrollView.h"
#include "playtest/Screen.h"
#include "playtest/Script.h"

namespace {

constexpr int kDragSteps = 12;

Input& ThePointer() {
    return Game::Current().Own<Input>();
}

}  // namespace

Play::Play(PlayOptions options) : options_(std::move(options.app)) {
    // Without a folder of its own, the game gets a temporary one, which this object keeps across
    // relaunches.
    if (DataDir().empty()) options_.game.dataDir = temporary_.emplace().Path();
    if (!options.save.empty()) {
        // The save must be in place before Launch, or the game would start without it.
        if (!Preferences(DataDir()).SetString("MarketInfo", options.save))
            throw PlayFailure("the save cannot be stored");
    }
    Launch();
}

// Defined here, where App and OffscreenCanvas are complete types, as deleting them requires.
Play::~Play() = default;

void Play::Launch() {
    // A press held in the last app means nothing to the new one.
    held_.reset();
    app_ = std::make_unique<App>(options_);
    Step();
    if (!WaitFor([] { return Game::Current().Own<SceneLoad>().Finished(); }))
        throw PlayFailure("the game did not load");
    Step();
}

void Play::Relaunch() {
    // This notice is all that sets an orderly relaunch apart from a crash.
    app_->GetGame().NotifyQuit();
    Crash();
}

void Play::Crash() {
    // The old app must go first: the assignment in Launch would otherwise build the new one while
    // the old still lived.
    app_.reset();
    Launch();
}

void Play::Step() {
    Game& game = app_->GetGame();
    // While a request is out, game time passes at the real pace, so that its reply is not outrun.
    if (HttpClient* http = game.Find<HttpClient>(); http && http->Busy())
        http->WaitForActivity(1000 / Clock::kStepsPerSecond);
    game.Step();
}

bool Play::Exchanging() {
    const HttpClient* http = app_->GetGame().Find<HttpClient>();
    return http && http->Busy();
}

// Lets requests move on without a step, so game time stands still.
void Play::Exchange() {
    if (HttpClient* http = app_->GetGame().Find<HttpClient>()) http->WaitForActivity(1000 / Clock::kStepsPerSecond);
}

void Play::Wait(float seconds) {
    for (int steps = Clock::StepsIn(seconds); steps > 0; --steps) Step();
}

bool Play::WaitFor(const std::function<bool()>& done, float seconds) {
    // The condition is tested before the first step and again after the last, so a wait of 0
    // seconds still tests it once.
    for (int steps = Clock::StepsIn(seconds); !done(); --steps) {
        if (steps == 0) return false;
        Step();
    }
    return true;
}

void Play::Until(std::string_view name, float seconds) {
    if (!WaitFor([&] { return Shown(name); }, seconds))
        throw PlayFailure(fmt::format("{} did not show within {} s", name, seconds));
}

// An empty answer means that a tap would arrive. Asking is not free of effects: each scroll view
// around the node may be moved to reveal it, from the innermost outwards.
std::string Play::WhyNotTappable(Node& node) {
    for (Node* above = node.Parent(); above; above = above->Parent()) {
        ScrollView* scroll = above->Get<ScrollView>();
        if (scroll && !above->CanvasRect().Contains(node.CanvasPosition())) scroll->Reveal(node);
    }
    // Built after the scrolling, because it has to show where things lie now.
    const TapMap taps;
    if (const Node* receiver = Screen::Receiver(node, taps)) return Screen::IsEnabled(*receiver) ? "" : "is disabled";
    const Node* cover = taps.At(node.CanvasPosition());
    return cover ? "is covered by " + Screen::PathOf(*cover) : "takes no taps where it is";
}

bool Play::CanTap(std::string_view name) {
    return std::ranges::any_of(Screen::Matching(name), [this](Node* node) { return WhyNotTappable(*node).empty(); });
}

std::optional<Vec2> Play::Aim(Node& node, bool settled) {
    const auto tappable = [&] { return node.IsShown() && WhyNotTappable(node).empty(); };
    if (!tappable()) return std::nullopt;
    if (!settled) return node.CanvasPosition();
    // Gives the input up to a second to heed this place. The node can move, vanish or be covered
    // meanwhile, hence the second test below.
    WaitFor([&] { return !node.IsShown() || Input::Heeds(node.CanvasPosition()); }, 1);
    return tappable() ? std::optional(node.CanvasPosition()) : std::nullopt;
}

Vec2 Play::Reach(std::string_view name, bool settled) {
    // Several nodes may share a name, and the first that can be tapped wins. If none can, the last
    // line throws for the first match, or because nothing matches.
    for (Node* node : Screen::Matching(name)) {
        if (const auto position = Aim(*node, settled)) return *position;
    }
    return Reach(Get(name), settled);
}

Vec2 Play::Reach(Node& node, bool settled) {
    if (const auto position = Aim(node, settled)) return *position;
    const std::string problem = node.IsShown() ? WhyNotTappable(node) : "is hidden";
    // No problem is left if the node failed during the aim but could be tapped again by now.
    throw PlayFailure(fmt::format("{} {}", Screen::PathOf(node), problem.empty() ? "moved away" : problem));
}

void Play::Tap(std::string_view name) {
    TapAt(Reach(name));
}

void Play::Tap(Node& node) {
    TapAt(Reach(node));
}

bool Play::TryTap(Node& node) {
    const auto position = Aim(node);
    if (position) TapAt(*position);
    return position.has_value();
}

void Play::Press(std::string_view name) {
    // Takes the position without waiting for the input to settle, and keeps it so that Release
    // lifts the finger at the same place even if the node moves.
    held_ = Reach(name, false);
    ThePointer().Press(*held_);
    Step();
}

void Play::Release() {
    if (!held_) throw PlayFailure("nothing is pressed");
    // The exchange empties the held position, so a second Release throws.
    ThePointer().Release(*std::exchange(held_, std::nullopt));
    Step();
}

void Play::TapAt(Vec2 position) {
    ThePointer().Press(position);
    ThePointer().Release(position);
    Step();
}

void Play::Drag(Vec2 from, Vec2 to) {
    // The outcome is ignored: after a second the drag goes ahead anyway.
    WaitFor([&] { return Input::Heeds(from); }, 1);
    ThePointer().Press(from);
    for (int step = 1; step <= kDragSteps; ++step) {
        // Going from 0 to 120, the pointer is at 30 after step 3 and exactly at the end after step
        // 12.
        ThePointer().Move(from + (to - from) * (static_cast<float>(step) / kDragSteps));
        Step();
    }
    ThePointer().Release(to);
    Step();
}

void Play::Type(std::string_view text) {
    InputField* field = ThePointer().Focused();
    if (!field) throw PlayFailure("no field has the keyboard");
    field->Type(text);
    Step();
}

bool Play::Shown(std::string_view name) const {
    return !Screen::Matching(name).empty();
}

Node& Play::Get(std::string_view name) const {
    const std::vector<Node*> matches = Screen::Matching(name);
    if (matches.empty()) throw PlayFailure(fmt::format("{} is not shown", name));
    return *matches.front();
}

bool Play::Shows(std::string_view text) const {
    return std::ranges::any_of(Screen::Texts(),
                               [text](const std::string& shown) { return shown.find(text) != std::string::npos; });
}

void Play::Expect(std::string_view text) const {
    if (!Shows(text))
        throw PlayFailure(fmt::format("no text contains \"{}\"; shown: {}", text, fmt::join(Screen::Texts(), " | ")));
}

void Play::Shot(const std::filesystem::path& file) {
    // Made at the first picture and kept for later ones, so a run without pictures needs no
    // canvas.
    if (!canvas_) canvas_ = std::make_unique<OffscreenCanvas>();
    canvas_->Draw(DrawList::Of(Game::Current().Root()));
    canvas_->SavePng(file);
}

void Play::Run(std::string_view script) {
    std::istringstream lines{std::string(script)};
    std::ostringstream answers;
    // The answers are dropped here; a caller sees only what the script throws.
    RunScript(*this, lines, answers);
}
