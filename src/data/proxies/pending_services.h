#pragma once

#include "core/catalogues/audio_key.h"

// The sounds that the data proxies and the factory play go through here to the sounds manager, so that their
// callers need not know it.

/// Plays a sound of the audio catalogue, once; nothing while no sounds manager runs.
void PlayGameSound(AudioKey key, float volume = 1);
