/*
 * Reads the command line and runs the one subcommand it names. Main binds the options to local
 * variables and gives each subcommand a callback, which runs during parsing and passes them on.
 * Checks, tours, random play and the bench figures answer in JSON on stdout, with problems
 * repeated on stderr. Failures travel as exceptions up to main, which reports them on both streams
 * and returns 1.
 */
#include <csignal>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "playtest/Monkey.h"
#include "playtest/Play.h"
#include "playtest/Script.h"
#include "playtest/auto/AutoCommand.h"
#include "playtest/bench/Bench.h"
#include "playtest/check/Checks.h"
#include "playtest/tour/Tour.h"

namespace {

// A problem may quote a table's cell or a shown text, whose controls and overrides a terminal would obey: each goes out
// on both streams as the log writes it.
std::vector<std::string> AsLines(const std::vector<std::string>& problems) {
    std::vector<std::string> lines;
    for (const std::string& problem : problems) lines.push_back(Log::OneLine(problem));
    return lines;
}

void PlayScript(const PlayOptions& options, const std::string& name) {
    // For "-" no file is read and the stream stays empty, because the commands come from stdin.
    std::istringstream file(name == "-" ? "" : ReadFile(name));
    Play play(options);
    RunScript(play, name == "-" ? std::cin : file, std::cout);
    Game::Current().NotifyQuit();
}

void Check(PlayOptions options) {
    options.app.noSdk = true;
    // Not used by name, but it must live until the checks are done, since they work on the running
    // game.
    const Play play(options);
    const Findings findings = CheckEverything();
    const std::vector<std::string> problems = AsLines(findings.problems);
    std::cout << nlohmann::json{{"checks", findings.checks}, {"problems", problems}} << std::endl;
    for (const std::string& problem : problems) std::cerr << problem << '\n';
    // Thrown after the answer is printed, so a failed check still lists its problems.
    if (!findings.problems.empty()) throw PlayFailure(fmt::format("{} checks failed", findings.problems.size()));
}

void PlayAtRandom(PlayOptions options, int taps) {
    // Without a given seed a random one is drawn. It is stored back so that the game and the
    // monkey use the same number, and printed before play starts so that it is known even if the
    // run breaks off.
    const std::uint64_t seed = options.app.game.seed.value_or(std::random_device{}());
    options.app.game.seed = seed;
    std::cerr << "monkey: seed " << seed << '\n';
    Play play(options);
    const Monkey::Totals totals = Monkey(play, seed).Run(taps);
    std::cout << nlohmann::json{{"taps", totals.taps}, {"relaunches", totals.relaunches}, {"nights", totals.nights}}
              << std::endl;
}

void TakeTour(const PlayOptions& options, const std::string& folder, const std::vector<std::string>& routes) {
    Tour tour(options, folder);
    tour.Run(routes);
    const std::vector<std::string> problems = AsLines(tour.Problems());
    std::cout << nlohmann::json{{"pictures", tour.Pictures()}, {"problems", problems}} << std::endl;
    for (const std::string& problem : problems) std::cerr << problem << '\n';
    if (!tour.Problems().empty()) throw PlayFailure(fmt::format("the tour met {} problems", tour.Problems().size()));
}

void Print(const Figures& figures) {
    // The ordered type keeps the figures in the order they come, where plain json would sort them
    // by name.
    nlohmann::ordered_json answer;
    // Rounds to three decimals: 1.23456 becomes 1235 and then 1.235.
    for (const auto& [name, value] : figures) answer[name] = std::round(value * 1000) / 1000;
    std::cout << answer << std::endl;
}

int Main(int argc, char** argv) {
    PlayOptions options;
    CLI::App commandLine("Plays Last Aisle without a display");
    // Subcommands inherit the fallthrough, which lets the shared options stand behind the
    // subcommand's name, so it must be set before they are added.
    commandLine.require_subcommand(1)->fallthrough();
    options.app.AddTo(commandLine);
    commandLine
        .add_option_function<std::string>(
            "--save", [&](const std::string& name) { options.save = ReadFile(name); },
            "A main save record to start from")
        ->type_name("FILE");

    // Shared by script and tour, which cannot clash because exactly one subcommand runs.
    std::string file;
    CLI::App* script = commandLine.add_subcommand("script", "Runs a play script, starting on the title screen");
    script->add_option("FILE", file, "- is stdin")->required();
    script->callback([&] { PlayScript(options, file); });

    commandLine.add_subcommand("check", "Validates tables, layouts, resources, references and glyphs")->callback([&] {
        Check(options);
    });

    std::vector<std::string> routes;
    CLI::App* tour = commandLine.add_subcommand("tour", "Takes a picture of every screen, and inspects it");
    tour->add_option("DIR", file, "Where the pictures go")->required();
    tour->add_option("--route", routes, "Follows only these");
    tour->callback([&] { TakeTour(options, file, routes); });

    int taps = 0;
    CLI::App* monkey = commandLine.add_subcommand("monkey", "Taps, waits and relaunches at random");
    monkey->add_option("--taps", taps)->required()->check(CLI::PositiveNumber);
    monkey->callback([&] { PlayAtRandom(options, taps); });

    AddAutoCommand(commandLine, options);
    CLI::App* bench = commandLine.add_subcommand("bench", "Prints the performance figures");
    bool shopOnly = false;
    bench->add_flag("--shop-only", shopOnly,
                    "Only the shop floor of --save: a step's cost for each line read, then the memory in use");
    bool windowOnly = false;
    bench->add_flag("--window-only", windowOnly, "Only the share of a processor that each long-shown screen takes");
    bench->callback([&] {
        // Comes first, so --shop-only wins if both flags are given.
        if (shopOnly) return BenchShopSlices(options, std::cin, std::cout);
        Print(windowOnly ? BenchWindow(options) : Bench(options));
    });

    // The callbacks run in here and hold references to the locals above. On a parse error, or for
    // the help text, the macro returns from Main, and the line below is not reached.
    CLI11_PARSE(commandLine, argc, argv);
    RequireNoErrors();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape): only from printing the error itself
    // A write to a closed pipe, or past the file size limit, then fails as an ordinary error and
    // does not kill the process.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    Log::EchoProblems(true);
    try {
        return Main(argc, argv);
    } catch (const std::exception& error) {
        const nlohmann::json answer = {{"error", error.what()}};
        // The message may hold bytes that are not valid UTF-8, on which dump would throw by
        // default; here they are replaced.
        std::cout << answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
        std::cerr << "playtest: " << Log::OneLine(error.what()) << '\n';
        return 1;
    }
}
