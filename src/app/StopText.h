#pragma once

#include <exception>
#include <filesystem>
#include <string>

#include "engine/platform/StopWindow.h"

// What the window says of a fault that stops the game: in the player's words what happened and what to do, then the
// developer's message, then where the log keeps it (when `log` is not empty). Its words are written here and not in the
// tables, which may be what is damaged. A path or message is shown as the log shows it, its line breaks, controls and
// text-direction marks written out, so that a folder's name cannot break the text or reorder it.
StopNotice StopNoticeOf(const std::exception& error, const std::filesystem::path& dataDir,
                        const std::filesystem::path& log);
// The same as one text, the heading and the player's words first.
std::string StopText(const std::exception& error, const std::filesystem::path& dataDir,
                     const std::filesystem::path& log);
