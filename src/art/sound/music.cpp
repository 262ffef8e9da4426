/*
 * Writes three looping pieces as text scores and hands them back as plain data; no sound is made
 * here. Chord lists are turned into bar after bar of notation by small helpers, while tunes, bass
 * lines and drum patterns are spelled out by hand. The text is first parsed when a `LoopRenderer`
 * is built from the score, so a misspelt note shows up there as an exception and not at compile
 * time.
 */
#include "art/sound/music.h"

#include <fmt/core.h>

#include <map>
#include <string>
#include <string_view>

namespace {

// Chords as the electric piano and the strings voice them, around middle C.
constexpr const char* C = "C4+E4+G4";
constexpr const char* Am = "A3+C4+E4";
// F is voiced with A3 at the bottom, so going from Am to F moves a single note, E4 to F4. Em is
// likewise one note away from G.
constexpr const char* F = "A3+C4+F4";
constexpr const char* G = "G3+B3+D4";
constexpr const char* Em = "G3+B3+E4";

// The blank at the end separates this token from whatever is appended next: `Held(C, 1.5)` gives
// `C4+E4+G4:1.5 `.
std::string Held(const char* chord, double beats) {
    return fmt::format("{}:{} ", chord, beats);
}

// A bar of the syncopated piano comp: dotted quarter, quarter, dotted quarter.
std::string Comp(const char* chord) {
    // The chords start on beats 0, 1.5 and 2.5 of the bar, so the renderer plays the last two at
    // its softer off-beat velocity.
    return Held(chord, 1.5) + Held(chord, 1) + Held(chord, 1.5) + "| ";
}

// `bar` may be a function or a lambda. It must return one full bar of four beats ending in a
// separator, since the results are joined with nothing between them.
template <class Bar>
std::string Bars(std::initializer_list<const char*> chords, Bar bar) {
    std::string notes;
    for (const char* chord : chords) notes += bar(chord);
    return notes;
}

std::string Whole(const char* chord) {
    return Held(chord, 4) + "| ";
}

}  // namespace

Score MainMenuMusic1Score() {
    // One chord per bar, so the list has to be as long as `.bars`: a shorter one would start again
    // before the end and a longer one would be cut off, both out of step with the written-out bass
    // and tune.
    auto progression = {C, Am, F, G, C, Am, F, G, F, G, Em, Am, F, G, C, G};
    // Neighbouring string literals join without a blank, so the `|` closing each row is also what
    // keeps its last token apart from the next row's first. The drum track is a single bar,
    // repeated 16 times by the renderer.
    return {
        .beatsPerMinute = 80,
        .bars = 16,
        .tracks =
            {
                {Instrument::Keys, 0.30f, Bars(progression, Comp)},
                {Instrument::Pad, 0.16f, Bars(progression, Whole)},
                {Instrument::Bass, 0.55f,
                 "C3:2 G2:1 C3:1 | A2:2 E3:1 A2:1 | F2:2 C3:1 F2:1 | G2:2 D3:1 G2:1 |"
                 "C3:2 G2:1 C3:1 | A2:2 E3:1 A2:1 | F2:2 C3:1 F2:1 | G2:2 D3:1 G2:1 |"
                 "F2:2 C3:1 F2:1 | G2:2 D3:1 G2:1 | E2:2 B2:1 E3:1 | A2:2 E3:1 A2:1 |"
                 "F2:2 C3:1 F2:1 | G2:2 D3:1 G2:1 | C3:2 G2:1 C3:1 | G2:2 D3:1 B2:1 |"},
                {Instrument::Marimba, 0.50f,
                 "E5:1 G5:.5 A5:.5 G5:1 E5:1 | C5:1 D5:.5 E5:.5 A4:2 | A4:.5 C5:.5 F5:1 E5:1 C5:1 |"
                 "D5:1 E5:.5 D5:.5 B4:1 G4:1 |"
                 "E5:1 G5:.5 A5:.5 C6:1 A5:1 | G5:1 E5:.5 D5:.5 C5:1 E5:1 | F5:1.5 E5:.5 C5:1 A4:1 |"
                 "D5:3 -:1 |"
                 "C6:1.5 A5:.5 G5:2 | B5:1 A5:.5 G5:.5 D5:2 | E5:1 G5:1 B5:1 G5:1 | A5:3 -:1 |"
                 "A5:1 G5:.5 F5:.5 E5:1 C5:1 | D5:1 G5:1 B5:1 A5:1 | G5:1.5 E5:.5 C5:2 | -:2 B4:1 D5:1 |"},
                {Instrument::Marimba, 0.5f, "K:1 S:.5 S:.5 K:1 S:.5 S:.5 |"},
            },
        .echo = {.delaySeconds = 0.5625, .feedback = 0.3f, .mix = 0.22f, .dampHz = 2500},  // a dotted eighth
    };
}

Score MainMenuMusic2Score() {
    auto progression = {Am, F, C, G, Am, F, C, G, F, G, Em, Am, F, G, Am, G};
    // The broken chord runs an octave above the strings.
    auto broken = [](const char* chord) -> std::string {
        // Built once, on the first call. Keys compare by their text, and `at` throws for a chord
        // that is not listed, so a chord new to the progression needs an entry here too.
        static const std::map<std::string_view, std::vector<std::string>> tones = {
            {Am, {"A4", "C5", "E5"}}, {F, {"F4", "A4", "C5"}},  {C, {"G4", "C5", "E5"}},
            {G, {"G4", "B4", "D5"}},  {Em, {"G4", "B4", "E5"}},
        };
        // Eight steps of half a beat fill the bar: Am becomes A4 C5 E5 C5 A4 C5 E5 C5.
        return Arpeggio(tones.at(chord), {0, 1, 2, 1, 0, 1, 2, 1}, 0.5) + "| ";
    };
    // The flute's closing 0.97 is its legato: a three-beat note is held for 2.91 beats, where the
    // default of 0.92 would give 2.76.
    return {
        .beatsPerMinute = 76,
        .bars = 16,
        .tracks =
            {
                {Instrument::Pad, 0.30f, Bars(progression, Whole)},
                {Instrument::Marimba, 0.16f, Bars(progression, broken)},
                {Instrument::Bass, 0.55f,
                 "A2:2.5 A2:.5 E3:1 | F2:2.5 F2:.5 C3:1 | C3:2.5 C3:.5 G2:1 | G2:2.5 G2:.5 D3:1 |"
                 "A2:2.5 A2:.5 E3:1 | F2:2.5 F2:.5 C3:1 | C3:2.5 C3:.5 G2:1 | G2:2.5 G2:.5 D3:1 |"
                 "F2:2.5 F2:.5 C3:1 | G2:2.5 G2:.5 D3:1 | E2:2.5 E2:.5 B2:1 | A2:2.5 A2:.5 E3:1 |"
                 "F2:2.5 F2:.5 C3:1 | G2:2.5 G2:.5 D3:1 | A2:2.5 A2:.5 E3:1 | G2:2.5 G2:.5 B2:1 |"},
                {Instrument::Flute, 0.42f,
                 "E5:2 D5:1 C5:1 | A4:3 C5:1 | G4:1.5 A4:.5 C5:1 D5:1 | D5:3 -:1 |"
                 "E5:2 G5:1 E5:1 | A5:2 G5:1 E5:1 | G5:1.5 E5:.5 D5:1 C5:1 | D5:4 |"
                 "C5:1 D5:1 E5:2 | D5:1 E5:1 G5:2 | B4:1 D5:1 E5:2 | A4:3 -:1 |"
                 "A5:2 G5:1 E5:1 | D5:2 E5:1 G5:1 | E5:3 D5:.5 C5:.5 | D5:2 -:2 |",
                 0.97},
                {Instrument::Marimba, 0.35f, "K:1 S:1 -:1 S:.5 S:.5 |"},
            },
        .echo = {.delaySeconds = 0.395, .feedback = 0.35f, .mix = 0.25f, .dampHz = 2200},  // an eighth
    };
}

// The echo delay is in seconds and does not follow the tempo by itself: half a beat here is 0.5 *
// 60 / 88 = 0.341 s, to be worked out again if the tempo changes.
Score GameSceneMusicScore() {
    auto section = {C, G, Am, F, C, G, Am, F, F, G, Em, Am, C, G, Am, F, F, G, C, G};
    auto halves = [](const char* chord) { return Held(chord, 2) + Held(chord, 2) + "| "; };
    // The marimba rests for 32 beats, plays bars 9 to 12 and rests for 32 more, filling just the
    // four bars where the bell has its `-:16`. Its arpeggios spell F, G, Em and Am, the chords of
    // those bars in `section`, so the two must change together.
    return {
        .beatsPerMinute = 88,
        .bars = 20,
        .tracks =
            {
                {Instrument::Keys, 0.22f, Bars(section, halves)},
                {Instrument::Pad, 0.18f, Bars(section, Whole)},
                {Instrument::Bass, 0.5f,
                 "C3:3 G2:1 | G2:3 D3:1 | A2:3 E3:1 | F2:3 C3:1 |"
                 "C3:3 G2:1 | G2:3 D3:1 | A2:3 E3:1 | F2:3 C3:1 |"
                 "F2:3 C3:1 | G2:3 D3:1 | E2:3 B2:1 | A2:3 E3:1 |"
                 "C3:3 G2:1 | G2:3 D3:1 | A2:3 E3:1 | F2:3 C3:1 |"
                 "F2:3 C3:1 | G2:3 D3:1 | C3:3 G2:1 | G2:3 B2:1 |"},
                {Instrument::Bell, 0.30f,
                 "G5:2 E5:1 G5:1 | D5:3 -:1 | C5:1 E5:1 A5:2 | G5:3 -:1 |"
                 "G5:2 A5:1 G5:1 | D6:2 B5:1 G5:1 | A5:1.5 G5:.5 E5:2 | C5:3 -:1 |"
                 "-:16 |"
                 "E5:2 G5:1 C6:1 | B5:2 D6:1 B5:1 | A5:2 E5:2 | F5:2 A5:1 G5:1 |"
                 "A5:2 G5:2 | D5:2 G5:2 | E5:4 | -:4 |"},
                {Instrument::Marimba, 0.2f,
                 "-:32 |" + Arpeggio({"A4", "C5", "F5"}, {0, 1, 2, 1, 0, 1, 2, 1}, 0.5) +
                     Arpeggio({"G4", "B4", "D5"}, {0, 1, 2, 1, 0, 1, 2, 1}, 0.5) +
                     Arpeggio({"G4", "B4", "E5"}, {0, 1, 2, 1, 0, 1, 2, 1}, 0.5) +
                     Arpeggio({"A4", "C5", "E5"}, {0, 1, 2, 1, 0, 1, 2, 1}, 0.5) + "-:32 |"},
            },
        .echo = {.delaySeconds = 0.341, .feedback = 0.35f, .mix = 0.25f, .dampHz = 2500},  // an eighth
    };
}
