/*
 * Holds the track notation and the loop renderer to their rules: ParseTrack turns text into timed
 * events, and RenderLoop turns a Score's tracks into a loop of exact length and level.
 */
#include "art/sound/score.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Score, ReadsNotesChordsRestsAndDrums) {
    auto events = ParseTrack("C4:1 | A3+C#4+Eb5:1.5\n-:.5 K:1 S:.25 |");
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].notes, std::vector<int>{60});
    // Notes are MIDI numbers with C4 at 60; a sharp adds one and a flat takes one, so Eb5 is 76 -
    // 1 = 75.
    EXPECT_EQ(events[1].notes, (std::vector<int>{57, 61, 75}));
    EXPECT_DOUBLE_EQ(events[1].beats, 1.5);
    EXPECT_TRUE(events[2].notes.empty());
    EXPECT_DOUBLE_EQ(events[2].beats, 0.5);
    EXPECT_EQ(events[3].notes.size(), 1u);
    EXPECT_NE(events[3].notes, events[4].notes);
}

TEST(Score, AMistakeInTheNotationNamesTheToken) {
    // In turn: no length, no such note, no octave, a zero length, then stray or missing
    // characters.
    for (const char* bad : {"C4", "H4:1", "C:1", "C4:0", "C4:x", "C4:1x", "C4x:1", "C4+:1"}) {
        try {
            ParseTrack(fmt::format("E4:1 {} G4:1", bad));
            ADD_FAILURE() << bad << " was read";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(bad), std::string::npos) << error.what();
        }
    }
}

TEST(Score, ANoteRingingPastTheEndSoundsOnAtTheStart) {
    // One bar with a single long note on its last beat: the loop's start must carry that note's tail.
    Score score{.beatsPerMinute = 120, .bars = 1, .tracks = {{Instrument::Pad, 1, "-:3 A4:1"}}, .echo = {}};
    // With the echo off, only the note's own tail can fill the start.
    score.echo.mix = 0;
    Wave loop = RenderLoop(score, 0.1f);
    // Four beats at 120 a minute last 2 s, or 88200 samples: the tail wraps round and adds no
    // length.
    EXPECT_EQ(loop.size(), 88200u);
    float startLevel = 0;
    for (int i = 0; i < 4410; ++i) startLevel = std::max(startLevel, std::fabs(loop[i]));
    EXPECT_GT(startLevel, 0.02f);
    EXPECT_NEAR(RmsOf(loop), 0.1f, 0.002f);
}

TEST(Score, AShortTrackRepeatsToTheEndOfThePiece) {
    Score score{.beatsPerMinute = 120, .bars = 2, .tracks = {{Instrument::Marimba, 1, "C5:1 -:3"}}, .echo = {}};
    score.echo.mix = 0;
    Wave loop = RenderLoop(score, 0.1f);
    // The note falls on beat 1 of each bar: the second bar starts 2 s in, and sounds like the first.
    auto level = [&](double from) {
        double sum = 0;
        int start = static_cast<int>(from * SynthRate);
        for (int i = start; i < start + 2205; ++i) sum += loop[i] * loop[i];
        return std::sqrt(sum / 2205);
    };
    EXPECT_GT(level(2.0), 0.1);
    EXPECT_NEAR(level(2.0), level(0.0), 0.01);
    // 1 s in is the third beat, a rest by which the note has died away.
    EXPECT_LT(level(1.0), 0.01);
}
