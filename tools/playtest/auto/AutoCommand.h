#pragma once

namespace CLI {
class App;
}
struct PlayOptions;

// Adds `playtest auto`, which starts the game with `options` as they are once the command line is read.
void AddAutoCommand(CLI::App& commandLine, const PlayOptions& options);
