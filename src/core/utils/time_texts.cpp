/*
 * Splits a count of seconds by division and remainder and prints the parts in a long or a clock
 * form, chosen by size.
 */
#include "core/utils/time_texts.h"

#include <fmt/core.h>

namespace {

constexpr std::int64_t Minute = 60;
constexpr std::int64_t Hour = 60 * Minute;
constexpr std::int64_t Day = 24 * Hour;

}  // namespace

std::string GenerateTimeText(std::int64_t seconds) {
    // Parts of a negative duration are negative too, as the division truncates toward zero.
    std::int64_t days = seconds / Day;
    std::int64_t hours = seconds % Day / Hour;
    std::int64_t minutes = seconds % Hour / Minute;
    std::int64_t rest = seconds % Minute;

    // A whole minute still reads "60s"; minutes begin at 61, as "1m 1s".
    if (seconds >= 0 && seconds <= Minute) return fmt::format("{}s", seconds);
    // Seconds are dropped from an hour on: 3661 reads "1h 1m".
    if (hours > 0 && seconds < Day) {
        return minutes == 0 ? fmt::format("{}h", hours) : fmt::format("{}h {}m", hours, minutes);
    }
    if (seconds >= Day) {
        // The hours go only when the minutes are zero too, so 86460 keeps its zero: "1d 0h 1m".
        return hours == 0 && minutes == 0 ? fmt::format("{}d", days) : fmt::format("{}d {}h {}m", days, hours, minutes);
    }
    return rest == 0 ? fmt::format("{}m", minutes) : fmt::format("{}m {}s", minutes, rest);
}

std::string GenerateSimpleTimeText(std::int64_t seconds) {
    std::int64_t hours = seconds / Hour;  // whole days count into the hours: 25 hours read "25:00H"
    std::int64_t minutes = seconds % Hour / Minute;
    std::int64_t rest = seconds % Minute;
    if (hours <= 0) return fmt::format("{:02}:{:02}M", minutes, rest);
    return fmt::format("{}:{:02}H", hours, minutes);
}
