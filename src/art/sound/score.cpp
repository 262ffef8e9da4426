/*
 * Turns the text of a score into a flat list of timed notes, then into a finished loop of samples.
 * The constructor does the parsing and timing; `Advance` does the sound in bounded steps, mixing
 * the notes, running the echo round the loop, measuring the level and scaling to it. Each stage
 * works in place on the same buffer and needs the one before it complete. `RenderLoop` simply
 * drives those steps to the end.
 */
#include "art/sound/score.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace {

constexpr int KickNote = -1;
constexpr int ShakerNote = -2;
// Apart from both drum markers, so `ParseToken` can tell a bad name from a drum.
constexpr int NoPitch = -100;

// A MIDI note number, a drum, or `NoPitch`.
int ParsePitch(std::string_view name) {
    if (name == "K") return KickNote;
    if (name == "S") return ShakerNote;
    // Counted from C, where the octave number changes, which is why A and B come out highest.
    static constexpr int semitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name.front() < 'A' || name.front() > 'G') return NoPitch;
    int pitch = semitones[name.front() - 'A'];
    name.remove_prefix(1);
    // The shift may cross the octave: `Cb4` is 12 * 5 + 0 - 1 = 59, the same as `B3`.
    if (name.front() == '#' || name.front() == 'b') {
        pitch += name.front() == '#' ? 1 : -1;
        name.remove_prefix(1);
    }
    int octave = 0;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), octave);
    // The octave must be a number and use up the rest of the name, so `C`, `C#` and `C4x` are all
    // refused.
    if (error != std::errc{} || end != name.data() + name.size()) return NoPitch;
    return 12 * (octave + 1) + pitch;  // C4 is 60
}

ScoreEvent ParseToken(std::string_view token) {
    auto colon = token.find(':');
    if (colon == std::string_view::npos) throw std::invalid_argument(fmt::format("'{}' has no length", token));
    ScoreEvent event;
    std::string_view length = token.substr(colon + 1);
    auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), event.beats);
    // A length has to be above zero because the renderer moves through the piece by adding these
    // lengths.
    if (error != std::errc{} || end != length.data() + length.size() || event.beats <= 0)
        throw std::invalid_argument(fmt::format("'{}' has no length", token));
    std::string_view pitches = token.substr(0, colon);
    // A rest keeps its length but has no notes, so it takes up time without sounding.
    if (pitches == "-") return event;
    for (;;) {
        auto plus = pitches.find('+');
        // At the last note `plus` is `npos` and `substr` takes all that remains. An empty part, as
        // in `C4+:1`, is refused as a bad note.
        int pitch = ParsePitch(pitches.substr(0, plus));
        if (pitch == NoPitch) throw std::invalid_argument(fmt::format("'{}' has a note that is not one", token));
        event.notes.push_back(pitch);
        if (plus == std::string_view::npos) break;
        pitches.remove_prefix(plus + 1);
    }
    return event;
}

// Work is counted in samples made: mixing a made note again costs a fraction of making it.
constexpr long WorkPerAdvance = 120'000;
// A new note of 48,000 samples costs 48,000 + 6,000; mixing it again costs only the 6,000.
constexpr int MixCostDivisor = 8;
// The echo runs round the loop this often before the last round, so that its tail has filled the start.
constexpr int EchoWarmRounds = 2;

}  // namespace

// Bar lines separate tokens just as blanks do, and beats are not counted against them. Text with
// no tokens gives an empty list.
std::vector<ScoreEvent> ParseTrack(std::string_view notes) {
    std::vector<ScoreEvent> events;
    while (!notes.empty()) {
        auto start = notes.find_first_not_of(" \n\t|");
        if (start == std::string_view::npos) break;
        notes.remove_prefix(start);
        auto end = notes.find_first_of(" \n\t|");
        events.push_back(ParseToken(notes.substr(0, end)));
        if (end == std::string_view::npos) break;
        notes.remove_prefix(end);
    }
    return events;
}

std::string Arpeggio(const std::vector<std::string>& chord, const std::vector<int>& pattern, double stepBeats) {
    std::string notes;
    // `at` throws if the pattern points outside the chord. The trailing blank lets several results
    // be joined directly.
    for (int index : pattern) notes += fmt::format("{}:{} ", chord.at(index), stepBeats);
    return notes;
}

LoopRenderer::LoopRenderer(const Score& score, float rms) : _echoShape(score.echo), _echo(score.echo), _rms(rms) {
    double secondsPerBeat = 60.0 / score.beatsPerMinute;
    double totalBeats = score.bars * 4.0;
    _loop.assign(SamplesIn(totalBeats * secondsPerBeat), 0.0f);
    for (const auto& track : score.tracks) {
        auto events = ParseTrack(track.notes);
        double trackBeats = 0;
        for (const auto& event : events) trackBeats += event.beats;
        // With no events, `beat` would stay at zero and the loop below would not end.
        if (trackBeats <= 0) continue;
        // A short track repeats until the piece ends.
        for (double beat = 0; beat < totalBeats - 1e-9;) {
            for (const auto& event : events) {
                // Tested per event, so the last repeat can stop partway. The small tolerance keeps
                // a rounding error in the summed beats from starting an extra note at the very
                // end.
                if (beat >= totalBeats - 1e-9) break;
                // Down-beats a little stronger than the notes between them, as a player would.
                bool onBeat = std::fabs(beat - std::round(beat)) < 1e-6;
                int held = SamplesIn(event.beats * track.legato * secondsPerBeat);
                // Taken from the beat's place in the piece, not by adding up note lengths in
                // samples, so rounding to whole samples does not build up.
                int start = SamplesIn(beat * secondsPerBeat);
                for (int note : event.notes)
                    _notes.push_back({track.instrument, note, held, onBeat ? 1.0f : 0.82f, start, track.gain});
                beat += event.beats;
            }
        }
    }
}

const Wave& LoopRenderer::NoteWave(const Note& note, long& work) {
    // Start and gain are left out because they matter only when mixing, so notes that differ just
    // in those share a wave. Velocity becomes a whole number of hundredths, 82 or 100, to compare
    // exactly.
    auto key = std::make_tuple(note.instrument, note.midi, note.heldSamples,
                               static_cast<int>(std::lround(note.velocity * 100)));
    auto found = _madeNotes.find(key);
    if (found != _madeNotes.end()) return found->second;
    double held = static_cast<double>(note.heldSamples) / SynthRate;
    Wave wave = note.midi == KickNote     ? SoftKick(note.velocity)
                : note.midi == ShakerNote ? Shaker(note.velocity, static_cast<std::uint32_t>(_madeNotes.size() + 1))
                                          : PlayNote(note.instrument, note.midi, held, note.velocity);
    work += static_cast<long>(wave.size());
    // Adding to a `std::map` leaves references to its other entries valid; they last until
    // `Advance` clears the map.
    return _madeNotes.emplace(key, std::move(wave)).first->second;
}

bool LoopRenderer::Advance() {
    long work = 0;
    switch (_stage) {
        case Stage::Notes:
            // The budget is checked before each note, so a call can overrun by one note's cost.
            while (_nextNote < _notes.size() && work < WorkPerAdvance) {
                const Note& note = _notes[_nextNote++];
                const Wave& wave = NoteWave(note, work);
                MixIntoLoop(_loop, wave, note.start, note.gain);
                work += static_cast<long>(wave.size()) / MixCostDivisor;
            }
            if (_nextNote == _notes.size()) {
                _madeNotes.clear();
                _stage = Stage::Echo;
            }
            break;
        case Stage::Echo:
            for (; work < WorkPerAdvance && _echoRound <= EchoWarmRounds; ++work) {
                float& sample = _loop[_echoAt];
                float wet = _echo.Next(sample);
                // Only the last of the three rounds writes. The dry sample goes into the echo line
                // before the wet part is added, so the echo is not fed its own output a second
                // time.
                if (_echoRound == EchoWarmRounds) sample += wet * _echoShape.mix;
                if (++_echoAt == _loop.size()) {
                    _echoAt = 0;
                    ++_echoRound;
                }
            }
            if (_echoRound > EchoWarmRounds) _stage = Stage::Measure;
            break;
        case Stage::Measure:
            for (; work < WorkPerAdvance * 4 && _levelAt < _loop.size(); ++work, ++_levelAt)
                _sumOfSquares += static_cast<double>(_loop[_levelAt]) * _loop[_levelAt];
            if (_levelAt == _loop.size()) {
                double rms = std::sqrt(_sumOfSquares / static_cast<double>(_loop.size()));
                // A silent loop keeps a gain of 1 instead of dividing by zero. With a target of
                // 0.1, a measured 0.2 gives 0.5.
                _gain = rms > 0 ? static_cast<float>(_rms / rms) : 1.0f;
                // `Level` walks the loop with the same index, so it has to start from zero again.
                _levelAt = 0;
                _stage = Stage::Level;
            }
            break;
        case Stage::Level: {
            std::size_t end = std::min(_loop.size(), _levelAt + WorkPerAdvance * 2);
            for (std::size_t i = _levelAt; i < end; ++i) _loop[i] *= _gain;
            // Limits just the stretch scaled above, so each sample is scaled once and then limited
            // once.
            SoftLimit(_loop, _levelAt, end);
            _levelAt = end;
            if (_levelAt == _loop.size()) _stage = Stage::Done;
            break;
        }
        case Stage::Done: break;
    }
    return Done();
}

Wave RenderLoop(const Score& score, float rms) {
    LoopRenderer renderer(score, rms);
    while (!renderer.Advance()) {
    }
    return renderer.Take();
}
