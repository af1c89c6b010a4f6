#pragma once

#include <string_view>

// The preference whose presence says that this device has seen what the account server keeps for the player.
inline constexpr std::string_view kOnlineSaveConsideredKey = "Save_Data_bool";
