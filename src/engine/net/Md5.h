#pragma once

#include <string>
#include <string_view>

// The digest as 32 lowercase hexadecimal characters.
std::string Md5Hex(std::string_view bytes);
