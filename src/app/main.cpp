#include <csignal>
#include <filesystem>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/App.h"
#include "app/StopText.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/platform/GameWindow.h"
#include "engine/storage/Preferences.h"

namespace {

// A player who started the game from a menu sees no terminal, so what stops it is also logged and shown in a window.
// The terminal and the log say it in the window's words too, above the developer's line.
void Stop(const std::filesystem::path& dataDir, const std::exception& error) {
    std::filesystem::path log;
    std::error_code unknown;
    // A folder that is not the player's takes nothing of theirs, their log included.
    const auto* refused = dynamic_cast<const NotThePlayersError*>(&error);
    const bool theirs = !refused || !std::filesystem::is_directory(refused->file, unknown);
    if (theirs && !dataDir.empty() && std::filesystem::is_directory(dataDir, unknown)) log = dataDir / "game.log";
    const StopNotice notice = StopNoticeOf(error, dataDir, log);
    // As the log writes it: a reason may quote a table's cell or a folder's name, and a terminal obeys what they hold.
    fmt::print(stderr, "last-aisle: {}。{}\nlast-aisle: {}\n", notice.heading, notice.words,
               Log::OneLine(error.what()));
    if (!log.empty()) {
        Log::Open(dataDir);
        Log::Error("{}。{}", notice.heading, notice.words);
        Log::Error("The game stops: {}", error.what());
        Log::Close();
    }
    // The player is asked to go back to the copy that is open, so it comes to the front, below the window that asks.
    const auto* fatal = dynamic_cast<const FatalError*>(&error);
    if (fatal && fatal->fault == Fault::AnotherCopy) RaiseWindowsOf(Preferences::FolderHolder(dataDir));
    ShowFatalError(notice);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    try {
        CLI::App commandLine("Last Aisle (最后的货架)");
        options.AddTo(commandLine);
        CLI11_PARSE(commandLine, argc, argv);
        if (options.game.dataDir.empty()) {
            options.game.dataDir = DefaultDataDir();
            options.game.ownDataDir = true;
        }
        // A closed socket or a file size limit is an error to handle, not a reason to die.
        std::signal(SIGPIPE, SIG_IGN);
        std::signal(SIGXFSZ, SIG_IGN);

        GameWindow window("最后的货架");
        App app(options);
        window.Run(app.GetGame());
        app.GetGame().NotifyQuit();
    } catch (const std::exception& error) {
        Stop(options.game.dataDir, error);
        return 1;
    }
}
