#pragma once

#include <string>
#include <string_view>

#include "engine/net/Md5.h"

// The signature of a request to the maker's API.
struct MD5Creator {
    static std::string CalculateMD5(std::string_view input) { return Md5Hex(input); }

    static std::string GenerateSignature(std::string package_id, std::string_view time, std::string_view key) {
        return CalculateMD5(package_id.append(time).append(key));
    }
};
