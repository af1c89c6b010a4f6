#pragma once

#include <iosfwd>
#include <string>

class Play;

// Plays a script and answers each line with one JSON value. It throws PlayFailure, with the line's number, at the first
// line that fails or leaves an error in the log.
//
//     tap NAME    press NAME    release    type TEXT    wait SECONDS    until NAME [SECONDS]    expect TEXT
//     absent NAME    texts    controls    save    shot FILE    relaunch    # a comment
void RunScript(Play& play, std::istream& lines, std::ostream& answers);

// Throws PlayFailure when the log has error lines that nobody has taken.
void RequireNoErrors();

// The whole of a script, route or save; throws PlayFailure when it cannot be read.
std::string ReadFile(const std::string& name);
