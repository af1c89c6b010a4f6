#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

class Node;

class Util {
public:
    static constexpr std::array<char, 7> splitStrs{',', '|', '&', '(', ')', '.', '/'};

    // Splits on commas, and skips the pieces that are not integers.
    static std::vector<int> ParseStringToIntList(std::string_view str);
    // Throws DataError for a piece that is not an integer.
    static std::vector<int> ParseStringToIntList(std::string_view str, char split);
    // Keeps empty pieces.
    static std::vector<std::string> ParseStringToStringList(std::string_view str, char split = ',');

    // A picture that does not load leaves the image as it is.
    static void SetImage(Node* iconTran, std::string_view path, bool setNative = false);

    // Writes an error line unless `bIsCheck` holds.
    static void Check(bool bIsCheck, std::string_view msg);
};
