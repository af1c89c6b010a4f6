/*
 * Registers the auto subcommand and plays its campaign. Parsing fills a Campaign, HabitsOf turns
 * it into the player's Habits, and PlayCampaign starts one Play and has an AutoPlayer play runs on
 * it until the wanted day, the last allowed defeat or, if asked for, a story ending. Standard
 * output gets a JSON line for each finished run; the seed goes to standard error.
 */
#include "playtest/auto/AutoCommand.h"

#include <fstream>
#include <iostream>
#include <optional>
#include <random>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "core/tables/DataManager.h"
#include "engine/data/Json.h"
#include "meta/achievements/AchieveManager.h"
#include "playtest/Play.h"
#include "playtest/auto/AutoPlayer.h"

namespace {

// Its keys are also what --only accepts, so the at() in HabitsOf finds the kind that parsing let
// through.
const std::map<std::string, EM_AtkType> kKinds{
    {"archer", EM_AtkType::gong}, {"thrower", EM_AtkType::pao}, {"guard", EM_AtkType::dao}};

struct Campaign {
    std::string player, onlyKind, diaryFile;
    int days = 0, runs = 1;
    float hesitateSeconds = 0, paceSeconds = 0;
    // Empty unless --read is given, which keeps --read 0 apart from no --read.
    std::optional<float> readSeconds;
    bool noTeams = false, toStoryEnding = false, fightEarly = false;
};

Habits HabitsOf(const Campaign& campaign) {
    Habits habits;
    habits.careful = campaign.player == "careful";
    habits.sendsTeams = !campaign.noTeams;
    if (!campaign.onlyKind.empty()) habits.onlyKind = kKinds.at(campaign.onlyKind);
    habits.hesitateSeconds = campaign.hesitateSeconds;
    habits.paceSeconds = campaign.paceSeconds;
    // With --pace 2 alone, windows are read for 2 seconds; adding --read 0 makes it 0.
    habits.readSeconds = campaign.readSeconds.value_or(campaign.paceSeconds);
    habits.fightsEarly = campaign.fightEarly;
    return habits;
}

bool IsStoryEnding(int ending) {
    // 0 stands for no ending and is not looked up in the table.
    return ending != 0 && Data().AchieveEntity.At(ending).Type == static_cast<int>(AchieveConditionType::StoryPath);
}

void PlayCampaign(const Campaign& campaign, PlayOptions options) {
    const std::uint64_t seed = options.app.game.seed.value_or(std::random_device{}());
    std::cerr << "auto: seed " << seed << '\n';
    // The game and the player get the same seed, the one printed above, so a campaign can be
    // started again with it.
    options.app.game.seed = seed;
    options.app.noSdk = true;
    Play play(options);
    AutoPlayer player(play, HabitsOf(campaign), seed);

    std::ofstream diary;
    if (!campaign.diaryFile.empty()) {
        diary.open(campaign.diaryFile);
        if (!diary) throw PlayFailure("cannot write " + campaign.diaryFile);
        // endl flushes each page, so the nights written so far survive a later failure.
        player.onNightOver = [&](const DiaryPage& page) { diary << ToJson(page) << std::endl; };
    }

    RunResult result;
    const auto arrived = [&] { return campaign.toStoryEnding && IsStoryEnding(result.ending); };
    // Another run follows only a defeat: with --runs 3, losing run 3 ends the loop, as does a run
    // that lasted its days.
    do {
        result = player.PlayRun(campaign.days);
        std::cout << fmt::format(R"({{"run":{},"days":{},"ending":{}}})", result.run, result.days, result.ending)
                  << std::endl;
    } while (result.fell && result.run < campaign.runs && !arrived());
    // Comes before the check below, so that the game hears of the quit even when the campaign
    // fails there.
    Game::Current().NotifyQuit();
    if (campaign.toStoryEnding && !arrived()) throw PlayFailure("no run reached a story ending");
}

}  // namespace

void AddAutoCommand(CLI::App& commandLine, const PlayOptions& options) {
    // Parsing runs the callback after this function has returned, so the lambda shares ownership
    // of the campaign; options is held by reference and must live until then.
    const auto campaign = std::make_shared<Campaign>();
    CLI::App* command = commandLine.add_subcommand("auto", "Plays by taps, and prints a line for each run");
    command->add_option("--player", campaign->player)->required()->check(CLI::IsMember({"careful", "idle"}));
    command->add_option("--days", campaign->days, "Stops when a run has lasted this long")
        ->required()
        ->check(CLI::PositiveNumber);
    command->add_option("--runs", campaign->runs, "Starts over after a defeat, up to this many runs")
        ->check(CLI::PositiveNumber);
    command->add_flag("--to-story-ending", campaign->toStoryEnding,
                      "Stops at the first story ending, and fails without one");
    command->add_option("--diary", campaign->diaryFile, "Writes a line of figures for each day")->type_name("FILE");
    command->add_option("--only", campaign->onlyKind, "Fights with one kind of defender")->check(CLI::IsMember(kKinds));
    command->add_flag("--no-teams", campaign->noTeams, "Sends no expeditions");
    command->add_option("--hesitate", campaign->hesitateSeconds, "Waits this long each night before placing anyone")
        ->type_name("SECONDS")
        ->check(CLI::NonNegativeNumber);
    command->add_option("--pace", campaign->paceSeconds, "Places one person at a time, this long apart")
        ->type_name("SECONDS")
        ->check(CLI::NonNegativeNumber);
    command->add_option("--read", campaign->readSeconds, "Reads each window this long before answering it; --pace's")
        ->type_name("SECONDS")
        ->check(CLI::NonNegativeNumber);
    command->add_flag("--fight-early", campaign->fightEarly, "Fights early on day 1, as soon as the shop opens");
    command->callback([campaign, &options] { PlayCampaign(*campaign, options); });
}
