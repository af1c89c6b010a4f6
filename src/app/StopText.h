#pragma once

#include <exception>
#include <filesystem>
#include <string>

// What the window says of a fault that stops the game: in the player's words what happened and what to do, then the
// developer's message, then where the log keeps it (when `log` is not empty). Its words are written here and not in the
// tables, which may be what is damaged.
std::string StopText(const std::exception& error, const std::filesystem::path& dataDir,
                     const std::filesystem::path& log);
