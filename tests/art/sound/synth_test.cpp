/*
 * Checks the limiter on levels below, above and far beyond its threshold, and the wave table on
 * phases outside one cycle, negative ones included.
 */
#include "art/sound/synth.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Synth, TheLimiterBendsOnlyLoudSamplesAndNeverReachesItsCeiling) {
    Wave wave = {0.3f, -0.59f, 0.7f, -0.9f, 1.5f, -40.0f};
    Wave limited = wave;
    SoftLimit(limited, 0, limited.size(), 0.6f, 0.88f);
    // Below the 0.6 threshold a sample must pass unchanged, hence the exact comparison.
    EXPECT_EQ(limited[0], 0.3f);
    EXPECT_EQ(limited[1], -0.59f);
    for (std::size_t i = 2; i < wave.size(); ++i) {
        EXPECT_EQ(std::signbit(limited[i]), std::signbit(wave[i])) << i;
        EXPECT_GT(std::fabs(limited[i]), 0.6f) << i;
        EXPECT_LE(std::fabs(limited[i]), 0.88f) << i;
    }
    // Louder in, louder out: the order of the levels is kept.
    EXPECT_LT(std::fabs(limited[2]), std::fabs(limited[3]));
    EXPECT_LT(std::fabs(limited[3]), std::fabs(limited[4]));
}

TEST(Synth, AWaveTableReadsAnyPhaseAsTheSameCycle) {
    for (double phase : {0.0, 0.25, 0.5, 0.75}) {
        SCOPED_TRACE(phase);
        EXPECT_NEAR(Sine(phase), std::sin(2 * Pi * phase), 1e-5);
        EXPECT_NEAR(Sine(phase + 1000), Sine(phase), 1e-4);
        EXPECT_NEAR(Sine(phase - 3), Sine(phase), 1e-5);
    }
    // Less its floor of -1, this phase rounds to exactly 1.0 in a double, so wrapping can land on
    // the very end of the cycle.
    EXPECT_NEAR(Sine(-1e-20), 0, 1e-5);
}
