#pragma once

#include <cstdint>
#include <string>

/// The long form of a duration for countdowns: "45s", "1m 1s", "2m", "1h 1m", "23h 59m", "1d", "1d 0h 1m".
/// Up to 60 s counts seconds; under a day, hours and minutes; from a day on, days, hours and minutes.
std::string GenerateTimeText(std::int64_t seconds);

/// The clock form of a duration for badges and boosts: "00:59M" below an hour, else hours (days included)
/// and minutes, "1:00H" or "25:00H".
std::string GenerateSimpleTimeText(std::int64_t seconds);
