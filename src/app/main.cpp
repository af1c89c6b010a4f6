#include <csignal>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/App.h"
#include "engine/platform/GameWindow.h"

int main(int argc, char** argv) {
    try {
        Options options;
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
        fmt::print(stderr, "last-aisle: {}\n", error.what());
        return 1;
    }
}
