#pragma once

#include <filesystem>

// The data folder holds the store's id for the player, which is all that the account server asks for, so what the game
// keeps there is for its owner's eyes alone.
namespace PrivateFiles {

// Makes the folder and whatever is missing above it, each readable by its owner alone. A folder that exists keeps its
// mode, for the player may have named one that holds more than the game, unless it is `own`, the game's own folder,
// which is made the owner's alone whatever mode it was made with. Throws std::runtime_error with the reason.
void MakeFolder(const std::filesystem::path& folder, bool own = false);

// Throws NotThePlayersError unless what lies at `path`, through a link, is the player's: owned by this user and
// readable by them, and for a folder, writable by nobody else, and in folders where nobody else may rename it or a
// folder above it. Nothing there is no fault. Root is held to it too, for a file of another user's that root writes
// stays theirs.
void RefuseStrangers(const std::filesystem::path& path);
// Throws NotThePlayersError when `link` leads into a folder that the player may not look into, for that is a save of
// someone else's, not a link that leads nowhere, and it is no damage to set aside.
void RefuseHidden(const std::filesystem::path& link);

// Something other than a regular file lies there: a pipe, a folder, a device, or a link that loops, leads nowhere or
// leads to one of those. A link to a regular file is that file, for a player may keep their files where they like.
// Looks without opening anything, so it never waits.
bool IsOdd(const std::filesystem::path& file);

// Takes the group's and others' rights from a regular file, or from the one a link leads to, or creates it empty with
// mode 0600 when `create` and nothing is there. False when something odd is there. A folder that takes no writes is no
// failure here: the file's own use reports it.
bool Prepare(const std::filesystem::path& file, bool create = true);

// For a regular file that the program alone makes and writes, whatever mode it was made with: readable and writable by
// its owner, and by nobody else.
void Reclaim(const std::filesystem::path& file);

}  // namespace PrivateFiles
