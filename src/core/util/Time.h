#pragma once

#include <cstdint>
#include <string>

// Whole minutes and seconds without leading zeros, "2:5"; hours are not shown.
std::string FormatCountdown(float seconds);

// Daily limits follow the calendar in UTC+8, wherever the player is.
int DayStart(std::int64_t unixSeconds);
int TodayStart();
