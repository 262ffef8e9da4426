/*
 * Checks the two ways of writing a span of seconds as text, and the clock that supplies the
 * current time in whole seconds.
 */
#include "core/utils/time_texts.h"

#include <gtest/gtest.h>

#include "core/utils/game_clock.h"
#include "engine/engine.h"

TEST(TimeTexts, LongFormPicksTheLargestUnitsThatMatter) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0s"},          {60, "60s"},   {61, "1m 1s"},       {120, "2m"},         {3600, "1h"},      {3661, "1h 1m"},
        {86399, "23h 59m"}, {86400, "1d"}, {86460, "1d 0h 1m"}, {90061, "1d 1h 1m"}, {7200 + 30, "2h"}, {-5, "0m -5s"},
    };
    // Seconds are dropped once there are hours, so 7230 is "2h", but zero hours stay between days
    // and minutes: 86460 is "1d 0h 1m".
    for (const auto& [seconds, text] : cases) EXPECT_EQ(GenerateTimeText(seconds), text) << seconds;
}

TEST(TimeTexts, ClockFormCountsWholeDaysIntoTheHours) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "00:00M"}, {59, "00:59M"}, {3599, "59:59M"}, {3600, "1:00H"}, {90000, "25:00H"}, {3 * 86400 + 61, "72:01H"},
    };
    // Three days and 61 seconds are 72 hours and one whole minute, hence "72:01H".
    for (const auto& [seconds, text] : cases) EXPECT_EQ(GenerateSimpleTimeText(seconds), text) << seconds;
}

TEST(TimeTexts, TheGameClockIsTheEnginesWholeUtcSeconds) {
    Engine engine({.virtualClockStart = 1'700'000'000});
    EXPECT_EQ(GetCurrentUtcTime(), 1'700'000'000);
    // The half second is cut off, not rounded up.
    engine.MoveWallClock(90.5);
    EXPECT_EQ(GetCurrentUtcTime(), 1'700'000'090);
}
