#pragma once

#include <limits>
#include <string>

// The values that a rule can use. Both ends are included unless excluded.
struct Range {
    double least = -std::numeric_limits<double>::infinity();
    double most = std::numeric_limits<double>::infinity();
    bool excludesLeast = false, excludesMost = false;

    bool Holds(double value) const {
        return (excludesLeast ? value > least : value >= least) && (excludesMost ? value < most : value <= most);
    }
    // Such as "must be above 0", to follow the value.
    std::string Problem() const;

    // The values that, times `factor` (above 0), fall within this range.
    constexpr Range Over(double factor) const { return {least / factor, most / factor, excludesLeast, excludesMost}; }
    // The values that, plus `value`, fall within this range.
    constexpr Range Less(double value) const { return {least - value, most - value, excludesLeast, excludesMost}; }
};

inline constexpr Range kAnyValue{};
inline constexpr Range kNotNegative{.least = 0};
inline constexpr Range kAboveZero{.least = 0, .excludesLeast = true};
inline constexpr Range kPercentage{.least = 0, .most = 100};
// A cut in percent: all of it would leave nothing.
inline constexpr Range kCutPercentage{.least = 0, .most = 100, .excludesMost = true};
// A change in percent, up or down, that leaves something.
inline constexpr Range kChangePercentage{.least = -100};
// A change of speed in percent: all of it taken away would stop the clock of an attack.
inline constexpr Range kSpeedChangePercentage{.least = -100, .excludesLeast = true};
// A change of size in percent: all of it taken away would leave nothing to show or to hit with.
inline constexpr Range kSizeChangePercentage = kSpeedChangePercentage;
