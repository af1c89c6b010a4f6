#include <csignal>
#include <filesystem>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/App.h"
#include "app/StopText.h"
#include "engine/base/Log.h"
#include "engine/platform/GameWindow.h"

namespace {

// A player who started the game from a menu sees no terminal, so what stops it is also logged and shown in a window.
void Stop(const std::filesystem::path& dataDir, const std::exception& error) {
    // As the log writes it: a reason may quote a table's cell or a folder's name, and a terminal obeys what they hold.
    fmt::print(stderr, "last-aisle: {}\n", Log::OneLine(error.what()));
    std::filesystem::path log;
    std::error_code unknown;
    if (!dataDir.empty() && std::filesystem::is_directory(dataDir, unknown)) {
        Log::Open(dataDir);
        Log::Error("The game stops: {}", error.what());
        Log::Close();
        log = dataDir / "game.log";
    }
    ShowFatalError("最后的货架：出错了", StopText(error, dataDir, log));
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    try {
        CLI::App commandLine("Last Aisle (最后的货架)");
        options.AddTo(commandLine);
        CLI11_PARSE(commandLine, argc, argv);
        if (options.game.dataDir.empty()) options.game.dataDir = DefaultDataDir();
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
