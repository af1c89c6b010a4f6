#pragma once

#include <stdexcept>

// A fault the game cannot go on from: a bad table, layout or font. It passes through every callback guard and stops
// the program with its message. Any other exception from a callback is logged, and the game goes on.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
