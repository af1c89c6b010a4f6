#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// In whole years at a Unix time. Nothing for an identity number with a wrong check character or an impossible birthday.
std::optional<int> AgeOfHolder(std::string_view idNumber, std::int64_t now);
