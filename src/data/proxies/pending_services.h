#pragma once

#include "core/catalogues/audio_key.h"

// A seam for the sounds that the data proxies play, which the core floor does not offer yet. Until
// `SoundsManager` exists it only writes to the log; then it forwards there and the callers stay as they are.

/// Plays a sound of the audio catalogue, once.
void PlayGameSound(AudioKey key, float volume = 1);
