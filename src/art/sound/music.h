#pragma once

#include "art/sound/score.h"

// The game's three pieces of music, all in C major, as seamless loops of 45 s or more.

/// Bright and cheerful: electric piano, marimba tune, soft pulse. 80 beats a minute, 48 s.
Score MainMenuMusic1Score();
/// Wistful and warm, in A minor: flute over strings and a broken chord. 76 beats a minute, 50.5 s.
Score MainMenuMusic2Score();
/// Relaxed and sparse for long sessions in the factory: chords, bells, no drums. 88 beats a minute, 54.5 s.
Score GameSceneMusicScore();

/// Music sits well below the sounds: this is its root-mean-square level before the music volume.
inline constexpr float MusicRms = 0.1f;
