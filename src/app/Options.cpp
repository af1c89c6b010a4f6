/*
 * Ties the command-line options to the fields of Options, and works out the save folder that main
 * uses when --data-dir is absent.
 */
#include "app/Options.h"

#include <cstdlib>

#include <CLI/CLI.hpp>

#include "engine/base/Errors.h"

void Options::AddTo(CLI::App& commandLine) {
    // CLI11 keeps references to these fields and fills them when it parses, so this Options object
    // must outlive the parse.
    commandLine.add_option("--data-dir", game.dataDir, "The folder of the saves and the log")->type_name("DIR");
    commandLine.add_option("--seed", game.seed, "The same seed and taps give the same game")
        ->type_name("N")
        ->check(CLI::NonNegativeNumber.description(""));
    commandLine.add_flag("--no-sdk", noSdk, "No store login, videos or server gates");
    commandLine.add_option("--config", configFile, "The build's settings, as JSON")->type_name("FILE");
}

std::filesystem::path DefaultDataDir() {
    const char *data = std::getenv("XDG_DATA_HOME"), *home = std::getenv("HOME");
    // A relative or empty XDG_DATA_HOME is passed over: /x gives /x/last-aisle, but x gives
    // .local/share/last-aisle under HOME.
    if (data && *data == '/') return std::filesystem::path(data) / "last-aisle";
    if (!home) {
        throw FatalError("HOME is not set, so there is no place for saves; name one with --data-dir", Fault::Other);
    }
    return std::filesystem::path(home) / ".local/share/last-aisle";
}
