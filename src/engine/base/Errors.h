#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

// What a player is told of a fault that stops the game, in words of their own, above the developer's message.
enum class Fault {
    GameFiles,            // the game's own files are missing or damaged: a table, a layout, a picture
    MissingFont,          // a font that the game takes from the system is not installed
    AnotherCopy,          // another copy of the game is using the data folder
    FolderTakesNoWrites,  // the data folder cannot be made or opened
    NotThePlayers,        // the data folder or the save is another user's, others may write to it, or it can't be read
    Other,
};

// A fault the game cannot go on from: a bad table, layout or font. It passes through every callback guard and stops
// the program with its message. Any other exception from a callback is logged, and the game goes on.
class FatalError : public std::runtime_error {
public:
    explicit FatalError(const std::string& message, Fault fault = Fault::GameFiles)
        : std::runtime_error(message), fault(fault) {}

    Fault fault;
};

// The data folder or the save is not the player's alone, so the game uses none of it: another user could read the
// userid in it or change the save under them, and a save that cannot be read is no reason to start a new game over it.
class NotThePlayersError : public FatalError {
public:
    // `OthersMayMoveIt`: a folder above the data folder, or above the save's, lets another user rename what is in it,
    // so they could put a folder of theirs in the place of the player's once it has been looked at.
    enum class Why { AnotherOwner, OthersMayWrite, Unreadable, OthersMayMoveIt };

    NotThePlayersError(const std::string& message, std::filesystem::path file, std::string owner, std::string player,
                       Why why)
        : FatalError(message, Fault::NotThePlayers),
          file(std::move(file)),
          owner(std::move(owner)),
          player(std::move(player)),
          why(why) {}

    std::filesystem::path file;
    std::string owner, player;  // user names, or their numbers where the system knows no name
    Why why;
};
