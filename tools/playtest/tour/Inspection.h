#pragma once

#include <string>
#include <vector>

// What is wrong with the screen as it stands: texts that are clipped, and controls that are too small, off the screen
// or covered by a part of their own window. One line for each, beginning with the node's path.
std::vector<std::string> InspectScreen();
