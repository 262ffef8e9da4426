#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "art/sound/instruments.h"

/// A looping piece of music written as text, one line of notes per track.
///
/// A track is a list of tokens separated by blanks, each a note, a chord or a rest and its length in beats:
/// `E5:1` (E above middle C for one beat), `C4+E4+G4:1.5` (a chord), `-:2` (a rest of two beats). Sharps and
/// flats are written `F#4`, `Bb3`. `K` and `S` are the kick drum and the shaker. `|` marks a bar for the reader
/// and is otherwise ignored. A track shorter than the piece repeats until the piece ends.
struct Score {
    struct Track {
        Instrument instrument;
        float gain;
        std::string notes;
        double legato = 0.92;  // how much of its length a note is held before it is released
    };

    double beatsPerMinute;
    int bars;  // of four beats
    std::vector<Track> tracks;
    Echo echo;
};

/// Renders a score as a loop of exactly its length, a piece at a time, so that a long piece can be made between
/// frames. Notes that ring past the end sound on at the start, as they will when it loops, and the echo runs
/// round the loop until its tail from the end is in the start too: the seam cannot be heard. The loop ends at
/// the root-mean-square level `rms`, its peaks softly limited well inside ±1.
class LoopRenderer {
public:
    LoopRenderer(const Score& score, float rms);

    /// Does the next piece of the work, a few milliseconds' worth; true once the loop is done.
    bool Advance();
    bool Done() const { return _stage == Stage::Done; }
    /// The finished loop, moved out.
    Wave Take() { return std::move(_loop); }

private:
    struct Note {
        Instrument instrument;
        int midi;  // or one of the drums
        int heldSamples;
        float velocity;
        int start;
        float gain;
    };
    enum class Stage { Notes, Echo, Measure, Level, Done };

    const Wave& NoteWave(const Note& note, long& work);

    std::vector<Note> _notes;
    std::size_t _nextNote = 0;
    std::map<std::tuple<Instrument, int, int, int>, Wave> _madeNotes;  // notes repeat, so each is made once
    Wave _loop;
    Echo _echoShape;
    EchoLine _echo;
    int _echoRound = 0;
    std::size_t _echoAt = 0;
    std::size_t _levelAt = 0;
    double _sumOfSquares = 0;
    float _gain = 1;
    float _rms;
    Stage _stage = Stage::Notes;
};

/// The whole loop at once, for tests and tools.
Wave RenderLoop(const Score& score, float rms);

/// One parsed token, exposed for the tests of the notation: the notes (MIDI numbers, or -1 for the kick and
/// -2 for the shaker) and the length in beats. A rest has no notes.
struct ScoreEvent {
    std::vector<int> notes;
    double beats = 0;
};
std::vector<ScoreEvent> ParseTrack(std::string_view notes);

/// Repeats a chord's notes as a broken chord: `pattern` gives indices into `chord`, one per step of
/// `stepBeats`, for example `Arpeggio({57, 60, 64}, {0, 1, 2, 1}, 0.5)`.
std::string Arpeggio(const std::vector<std::string>& chord, const std::vector<int>& pattern, double stepBeats);
