/*
 * Proves the check character first, which also shows the first 17 characters to be digits, so that
 * the birthday can then be cut out and parsed without further tests.
 */
#include "stand_ins/maker_api/IdNumber.h"

#include <cctype>
#include <chrono>

#include "engine/base/Numbers.h"

namespace {

constexpr size_t kDigits = 17;

// ISO 7064, MOD 11-2.
bool ChecksOut(std::string_view idNumber) {
    if (idNumber.size() != kDigits + 1) return false;
    int sum = 0;
    for (const char digit : idNumber.substr(0, kDigits)) {
        if (digit < '0' || digit > '9') return false;
        sum = (sum + digit - '0') * 2 % 11;
    }
    // The remainder picks the expected character: 0 gives 1, 2 gives X, and a lower-case x passes
    // too.
    return "10X98765432"[sum] == std::toupper(static_cast<unsigned char>(idNumber.back()));
}

}  // namespace

std::optional<int> AgeOfHolder(std::string_view idNumber, std::int64_t now) {
    using namespace std::chrono;
    if (!ChecksOut(idNumber)) return std::nullopt;
    const auto part = [&](size_t start, size_t length) { return *ParseNumber<int>(idNumber.substr(start, length)); };
    const year_month_day born = year(part(6, 4)) / part(10, 2) / part(12, 2);
    const year_month_day today = floor<days>(sys_seconds(seconds(now)));
    if (!born.ok() || born > today) return std::nullopt;
    // Born on 2004-02-29, a holder is 18 on 2023-02-28 (19 less 1) and 19 a day later.
    const bool hadBirthday = today.month() / today.day() >= born.month() / born.day();
    return static_cast<int>((today.year() - born.year()).count()) - (hadBirthday ? 0 : 1);
}
