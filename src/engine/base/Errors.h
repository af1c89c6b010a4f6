#pragma once

#include <stdexcept>
#include <string>

// What a player is told of a fault that stops the game, in words of their own, above the developer's message.
enum class Fault {
    GameFiles,            // the game's own files are missing or damaged: a table, a layout, a picture
    MissingFont,          // a font that the game takes from the system is not installed
    AnotherCopy,          // another copy of the game is using the data folder
    FolderTakesNoWrites,  // the data folder cannot be made or opened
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
