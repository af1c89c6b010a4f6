#include "playtest/bench/Bench.h"

#include <cstdio>
#include <fstream>

#include <sys/resource.h>
#include <unistd.h>

#include "business_day/YingYe.h"
#include "core/save/LocalDataMgr.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/OffscreenCanvas.h"
#include "engine/scene/Clock.h"
#include "playtest/auto/AutoPlayer.h"
#include "playtest/bench/BareSensors.h"
#include "playtest/bench/CrowdedNight.h"
#include "playtest/bench/Timing.h"

namespace {

constexpr std::string_view kPlainGame = R"({"IsFirstGame": false, "Guide_Node": [true, true, true, true, true]})";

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

struct ShopCost {
    double stepMicroseconds = 0, megabytes = 0;
};

ShopCost MeasureShop(Play& play) {
    YingYe::instance->StopAllRoutines();  // no event may pause it
    play.Wait(25);
    std::vector<double> seconds;
    for (int second = 0; second < 30; ++second) seconds.push_back(ProcessorSeconds([&] { play.Wait(1); }));

    double allPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return {Median(seconds) * 1e6 / Clock::kStepsPerSecond, residentPages * getpagesize() / (1 << 20)};
}

ShopCost MeasureShopInFreshProcess(const std::string& save) {
    const TemporaryFolder folder;
    std::ofstream(folder.Path() / "save.json") << save;
    setenv("BENCH_PROGRAM", std::filesystem::read_symlink("/proc/self/exe").c_str(), 1);
    setenv("BENCH_SAVE", (folder.Path() / "save.json").c_str(), 1);
    const std::unique_ptr<FILE, int (*)(FILE*)> child(
        popen(R"("$BENCH_PROGRAM" bench --shop-only --save "$BENCH_SAVE")", "r"), pclose);
    ShopCost cost;
    if (!child ||
        std::fscanf(child.get(), R"({"step_us":%lf,"rss_mb":%lf})", &cost.stepMicroseconds, &cost.megabytes) != 2) {
        throw PlayFailure("the fresh process gave no figures");
    }
    return cost;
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

    const std::string save = Saves().MarketJson();
    const ShopCost late = MeasureShop(play), early = MeasureShopInFreshProcess(save);
    figures.emplace_back("late_vs_early_step", late.stepMicroseconds / early.stepMicroseconds);
    figures.emplace_back("late_vs_early_memory", late.megabytes / early.megabytes);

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
    return figures;
}

Figures BenchFreshShop(const PlayOptions& options) {
    Play play(Offline(options));
    play.Tap("BtnLogin");
    const ShopCost cost = MeasureShop(play);
    return {{"step_us", cost.stepMicroseconds}, {"rss_mb", cost.megabytes}};
}
