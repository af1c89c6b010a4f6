#include "playtest/bench/Bench.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <istream>
#include <ostream>

#include <nlohmann/json.hpp>
#include <sched.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "business_day/YingYe.h"
#include "core/save/LocalDataMgr.h"
#include "engine/Game.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/OffscreenCanvas.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Clock.h"
#include "playtest/auto/AutoPlayer.h"
#include "playtest/bench/BareSensors.h"
#include "playtest/bench/CrowdedNight.h"
#include "playtest/bench/Paired.h"
#include "playtest/bench/Timing.h"
#include "services/account/NetManager.h"

namespace {

constexpr std::string_view kPlainGame = R"({"IsFirstGame": false, "Guide_Node": [true, true, true, true, true]})";
// A day long enough that it does not end while it is measured, and the first night as it falls on a shop of many
// shelves.
constexpr std::string_view kQuietDay =
    R"({"IsFirstGame": false, "Guide_Node": [true, true, true, true, true], "Battle_Time": 90000})";
constexpr std::string_view kNightfall =
    R"({"IsFirstGame": false, "Guide_Node": [true, true, true, true, true], "CurrentDay": 1, "Is_Battle": true, "MarketLevel": 50})";

PlayOptions Offline(PlayOptions options) {
    options.app.noSdk = true;
    options.app.game.seed = options.app.game.seed.value_or(1);
    return options;
}

DrawList Frame() {
    return DrawList::Of(Game::Current().Root());
}

// What the window's loop does in two seconds.
double FramesSeconds(Play& play, OffscreenCanvas& canvas) {
    DrawList shown = Frame();
    canvas.Draw(shown);
    return ProcessorSeconds([&] {
        for (int step = 0; step < 120; ++step) {
            play.Step();
            DrawList frame = Frame();
            if (frame != shown) canvas.Draw(shown = std::move(frame));
        }
    });
}

// What the window's loop takes of one processor, drawing in software at 530×1080, the window that a 1200-pixel high
// display opens, and how many frames it draws a second: ten seconds of `name`, drawn as often as the window draws, when
// the frame changed.
void WindowShare(Play& play, const std::string& name, Figures& figures) {
    constexpr float kSeconds = 10;
    OffscreenCanvas canvas(530.f / kCanvasSize.x);
    DrawList shown = Frame();
    canvas.Draw(shown);
    int frames = 0;
    const double processor = ProcessorSeconds([&] {
        for (int step = 0; step < Clock::StepsIn(kSeconds); ++step) {
            play.Step();
            if (step % kStepsPerFrame != 0) continue;
            DrawList frame = Frame();
            if (frame == shown) continue;
            canvas.Draw(shown = std::move(frame));
            ++frames;
        }
    });
    figures.emplace_back(name + "_core_share", processor / kSeconds);
    figures.emplace_back(name + "_frames_per_second", frames / kSeconds);
}

// The screens a player leaves open the longest: the title, a day, the nightfall screen that waits for a tap, a night.
void BenchWindowShares(PlayOptions options, Figures& figures) {
    options.save = kNightfall;
    Play play(options);
    play.Wait(2);
    WindowShare(play, "title", figures);
    play.Tap("BtnLogin");
    play.Until("Btn_Battle");
    play.Wait(8);
    WindowShare(play, "nightfall", figures);
    play.Tap("Btn_Battle");
    play.Tap("MonsterView/Btn_Start");
    play.Wait(30);  // till the monsters are in reach
    WindowShare(play, "night", figures);
}

void BenchDayShare(PlayOptions options, Figures& figures) {
    options.save = kQuietDay;
    Play play(options);
    play.Tap("BtnLogin");
    play.Wait(5);
    WindowShare(play, "day", figures);
}

void BenchDrawnGame(PlayOptions options, Figures& figures) {
    options.save = kPlainGame;
    OffscreenCanvas canvas;
    std::optional<Play> play;
    figures.emplace_back("start_ms", 1000 * WallSeconds([&] {
                                         play.emplace(options);
                                         canvas.Draw(Frame());
                                     }));

    play->Tap("BtnLogin");
    play->Wait(20);
    const double playing = FramesSeconds(*play, canvas);
    play->Tap("Btn_Chanku");
    play->Wait(3);
    figures.emplace_back("paused_vs_playing_cpu", FramesSeconds(*play, canvas) / playing);
    play->Get("StashView").SetActive(false);

    CrowdedNight night(*play);
    std::vector<double> steps, draws, repeats;
    for (int step = 0; step < 240; ++step) {
        night.Replenish();
        steps.push_back(ProcessorSeconds([&] { play->Step(); }));
    }
    for (int step = 0; step < 30; ++step) {
        night.Replenish();
        play->Step();
        draws.push_back(ProcessorSeconds([&] { canvas.Draw(Frame()); }));
        repeats.push_back(ProcessorSeconds([&] { canvas.Repeat(); }));
    }
    figures.emplace_back("step_vs_bare_physics", Median(steps) / BareSensorStepSeconds());
    figures.emplace_back("draw_vs_bare_sprites", Median(draws) / Median(repeats));
    figures.emplace_back("night_step_ms", 1000 * Median(steps));
    figures.emplace_back("night_software_draw_ms", 1000 * Median(draws));
    figures.emplace_back("day_software_draw_ms", 1000 * playing / 120);
}

constexpr int kShopPairs = 60;

// Leaves `play` on a shop floor that nothing interrupts, warmed up.
void OpenShop(Play& play) {
    YingYe::instance->StopAllRoutines();  // no event may pause it
    play.Wait(25);
}

// The cost of a step over one second of the shop floor.
double ShopSliceMicroseconds(Play& play) {
    return ProcessorSeconds([&] { play.Wait(1); }) * 1e6 / Clock::kStepsPerSecond;
}

double ResidentMegabytes() {
    double allPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * getpagesize() / (1 << 20);
}

// A new playtest on the shop floor of a save, with that seed, which times a slice for each line it is sent
// (BenchShopSlices).
class FreshShop {
public:
    FreshShop(const std::string& save, std::uint64_t seed) {
        std::ofstream(folder_.Path() / "save.json") << save;
        const std::string program = std::filesystem::read_symlink("/proc/self/exe");
        const std::string saveFile = folder_.Path() / "save.json";
        const std::string seedText = std::to_string(seed);
        std::array<const char*, 8> arguments{program.c_str(),  "bench",  "--shop-only",    "--save",
                                             saveFile.c_str(), "--seed", seedText.c_str(), nullptr};
        std::array<int, 2> toChild{}, fromChild{};
        if (pipe(toChild.data()) != 0 || pipe(fromChild.data()) != 0)
            throw PlayFailure("no pipe for the fresh process");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
        for (const int end : {toChild[0], toChild[1], fromChild[0], fromChild[1]})
            posix_spawn_file_actions_addclose(&actions, end);
        const int failed = posix_spawn(&child_, program.c_str(), &actions, nullptr,
                                       const_cast<char* const*>(arguments.data()), environ);  // NOLINT: POSIX's type
        posix_spawn_file_actions_destroy(&actions);
        close(toChild[0]);
        close(fromChild[1]);
        to_ = fdopen(toChild[1], "w");
        from_ = fdopen(fromChild[0], "r");
        if (failed != 0 || !to_ || !from_) throw PlayFailure("the fresh process did not start");
    }
    ~FreshShop() {
        if (to_) std::fclose(to_);
        if (from_) std::fclose(from_);
        if (child_ > 0) waitpid(child_, nullptr, 0);
    }
    FreshShop(const FreshShop&) = delete;
    FreshShop& operator=(const FreshShop&) = delete;

    double SliceMicroseconds() {
        std::fputs("slice\n", to_);
        std::fflush(to_);
        return Read(R"({"step_us":%lf})");
    }

    // Ends the process.
    double Megabytes() {
        std::fclose(std::exchange(to_, nullptr));
        return Read(R"({"rss_mb":%lf})");
    }

private:
    double Read(const char* format) {
        double value = 0;
        if (std::fscanf(from_, format, &value) != 1 || std::fgetc(from_) != '\n')
            throw PlayFailure("the fresh process gave no figures");
        return value;
    }

    TemporaryFolder folder_;
    pid_t child_ = 0;
    FILE* to_ = nullptr;
    FILE* from_ = nullptr;
};

// Keeps this thread, and the processes that it starts, on the processor where it is now. Two processes that take turns
// there meet the same caches, clock rate and neighbours, which on another processor each could differ all run long.
class OneProcessor {
public:
    OneProcessor() {
        sched_getaffinity(0, sizeof(before_), &before_);
        cpu_set_t here;
        CPU_ZERO(&here);
        CPU_SET(sched_getcpu(), &here);
        sched_setaffinity(0, sizeof(here), &here);
    }
    ~OneProcessor() { sched_setaffinity(0, sizeof(before_), &before_); }
    OneProcessor(const OneProcessor&) = delete;
    OneProcessor& operator=(const OneProcessor&) = delete;

private:
    cpu_set_t before_{};
};

// The late process against a fresh one, slice for slice, on one processor. Each starts the same save with the same
// seed, so that both play exactly the same shop, and only what fifty days left in this process can tell them apart. The
// memory is that of the late process before it starts again, with all that the fifty days have built.
void BenchLateShop(Play& play, std::uint64_t seed, Figures& figures) {
    const double lateMegabytes = ResidentMegabytes();
    const OneProcessor sameProcessor;
    FreshShop early(Saves().MarketJson(), seed);
    play.Relaunch();
    play.Tap("BtnLogin");
    OpenShop(play);
    const auto late = [&] { return ShopSliceMicroseconds(play); };
    const auto fresh = [&] { return early.SliceMicroseconds(); };
    Alternate(1, late, fresh);  // by then both have opened their shops
    const Ratio step = RatioOfMedians(Alternate(kShopPairs, late, fresh));
    figures.emplace_back("late_vs_early_step", step.value);
    figures.emplace_back("late_vs_early_step_spread", step.spread);
    figures.emplace_back("late_vs_early_memory", lateMegabytes / early.Megabytes());
}

void BenchCampaign(const PlayOptions& options, Figures& figures) {
    constexpr int kLateDay = 50, kMostRuns = 6;
    Play play(options);
    AutoPlayer player(play);
    const double playing = WallSeconds([&] {
        for (RunResult result; result.days < kLateDay || result.fell; result = player.PlayRun(kLateDay)) {
            if (result.run == kMostRuns) throw PlayFailure("the careful player did not get to day 50");
        }
    });
    figures.emplace_back("campaign_speedup", static_cast<double>(Clock::GameSteps()) * Clock::kStep / playing);

    BenchLateShop(play, *options.app.game.seed, figures);

    std::vector<double> saves;
    for (int i = 0; i < 101; ++i) {
        Market().WorldTiem += 1;
        saves.push_back(WallSeconds([] { Saves().Save_locality_Data(); }));
    }
    figures.emplace_back("autosave_ms", 1000 * Median(saves));
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

Figures Bench(const PlayOptions& options) {
    Figures figures;
    // The campaign first, while drawing has not yet swollen the process.
    BenchCampaign(Offline(options), figures);
    BenchDrawnGame(Offline(options), figures);
    figures.emplace_back("peak_rss_mb", PeakMegabytes());
    for (auto& figure : BenchWindow(options)) figures.push_back(std::move(figure));
    return figures;
}

Figures BenchWindow(const PlayOptions& options) {
    Figures figures;
    BenchWindowShares(Offline(options), figures);
    BenchDayShare(Offline(options), figures);
    return figures;
}

void BenchShopSlices(const PlayOptions& options, std::istream& in, std::ostream& out) {
    Play play(Offline(options));
    play.Tap("BtnLogin");
    OpenShop(play);
    // The late process has talked to the game's server since its first day, which sets up the network and TLS
    // libraries once for the life of the process. This one does so too, so that the memory compares only what the
    // days have built.
    NetManager::Instance->GetServerTime({});
    while (Game::Current().Http().Busy()) play.Wait(0.1f);
    for (std::string line; std::getline(in, line);)
        out << nlohmann::json{{"step_us", ShopSliceMicroseconds(play)}} << std::endl;
    out << nlohmann::json{{"rss_mb", ResidentMegabytes()}} << std::endl;
}
