#pragma once

#include "art/sound/synth.h"

/// The voices of the game's music and sounds. Each is soft at the attack and rounded in tone, so that many
/// can sound at once without fatigue.
enum class Instrument {
    Keys,     // an electric piano: the chords
    Pad,      // slow warm strings: held chords
    Bass,     // round and plucked
    Marimba,  // woody mallet: melodies and taps
    Bell,     // glockenspiel: rewards and gold
    Flute,    // breathy lead with a late vibrato
    Horn,     // a soft brass: fanfares and the trucks' toot
};

/// One note of `instrument` held for `heldSeconds`, release included, at `velocity` (0 to 1). `midi` may be
/// fractional for a glide's start.
Wave PlayNote(Instrument instrument, double midi, double heldSeconds, float velocity = 1);

/// A soft kick drum and a brush-like shaker for the music's pulse.
Wave SoftKick(float velocity = 1);
Wave Shaker(float velocity = 1, std::uint32_t seed = 1);
